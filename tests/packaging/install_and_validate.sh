#!/usr/bin/env bash
# Installs the build into a temporary prefix and validates what the desktop sees.
#   install_and_validate.sh BUILD_DIR GAME...
set -euo pipefail
build=$1
shift
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup installs it)"; exit 77; }
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
for game in "$@"; do
    id=org.sixgames.$game
    for f in "bin/$game" "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
             "share/icons/hicolor/scalable/apps/$id.svg"; do
        [ -e "$prefix/$f" ] || { echo "missing after install: $f"; status=1; }
    done
    [ -e "$prefix/share/applications/$id.desktop" ] || continue
    desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
    # A keyword list is several words, and every language we ship names and describes the game.
    grep -Eq '^Keywords=[^;]+;[^;]+;' "$prefix/share/applications/$id.desktop" ||
        { echo "$id.desktop: keyword list cut short"; status=1; }
    for lang in de fr es; do
        for key in "GenericName[$lang]" "Comment[$lang]" "Keywords[$lang]"; do
            grep -Fq "$key=" "$prefix/share/applications/$id.desktop" || { echo "$id.desktop: no $key"; status=1; }
        done
        grep -Fq "<summary xml:lang=\"$lang\">" "$prefix/share/metainfo/$id.metainfo.xml" ||
            { echo "$id.metainfo.xml: no $lang summary"; status=1; }
    done
    appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" >/tmp/appstream.$$ 2>&1 ||
        { cat /tmp/appstream.$$; status=1; }
    rm -f /tmp/appstream.$$
done
# Nudgeboard's pattern tables, read at its first par or hint instead of being built.
[ -s "$prefix/share/six-games/nudgeboard-tables.bin" ] || { echo "missing after install: nudgeboard-tables.bin"; status=1; }
for lang in de fr es; do
    [ -s "$prefix/share/six-games/translations/sixgames_$lang.qm" ] || { echo "missing after install: sixgames_$lang.qm"; status=1; }
done
exit $status
