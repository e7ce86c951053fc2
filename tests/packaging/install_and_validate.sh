#!/usr/bin/env bash
# Installs the build into a temporary prefix and validates what the desktop sees.
set -euo pipefail
build=$1
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup installs it)"; exit 77; }
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
for game in Plopline Doublix Nudgeboard Gridmark Snake Chess; do
    id=org.sixgames.$game
    for f in "bin/$game" "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
             "share/icons/hicolor/scalable/apps/$id.svg"; do
        [ -e "$prefix/$f" ] || { echo "missing after install: $f"; status=1; }
    done
    [ -e "$prefix/share/applications/$id.desktop" ] || continue
    desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
    appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" >/tmp/appstream.$$ 2>&1 ||
        { cat /tmp/appstream.$$; status=1; }
    rm -f /tmp/appstream.$$
done
exit $status
