#!/usr/bin/env bash
# Starts every game on a private X server and lets window_check inspect and close its window.
set -uo pipefail
#   real_windows.sh WINDOW_CHECK BIN_DIR GAME...
check=$1
bin=$2
if [ -z "${GAMES_UNDER_XVFB:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "SKIP: no X server can be had (xvfb-run is missing)"; exit 77; }
    exec env GAMES_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
work=$(mktemp -d)   # Doublix and Snake may write their score file here, never in the tree
trap 'rm -rf "$work"' EXIT
cd "$work"

shift 2
# A window's title is its program's name, but for these.
declare -A titles=([Snake]="Snake Game")
status=0
for game in "$@"; do
    if [ ! -x "$bin/$game" ]; then
        echo "FAIL: $game was not built"; status=1; continue
    fi
    "$bin/$game" & pid=$!
    if ! "$check" "${titles[$game]:-$game}" 1024 768 20; then
        status=1
        kill "$pid" 2>/dev/null
    fi
    # The program must end by itself once its window is closed.
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: $game still runs 10 s after its window was closed"; kill -9 "$pid"; status=1
    fi
    wait "$pid"; code=$?
    [ "$code" -eq 0 ] || { echo "FAIL: $game exited with status $code"; status=1; }
done
exit $status
