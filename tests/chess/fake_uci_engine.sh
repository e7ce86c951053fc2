#!/usr/bin/env bash
# A stand-in UCI engine for the Chess window tests. It answers "uci" and "isready", and each "go"
# with the next word of FAKE_UCI_MOVES:
#   e2e4       "bestmove e2e4" at once
#   wait:e2e4  "bestmove e2e4" only when told to stop
#   die        no answer: the engine exits
# A "go" past the last word is answered with a move that is never legal. Every line the engine is
# sent is appended to the file FAKE_UCI_LOG when that is set.
read -r -a answers <<< "${FAKE_UCI_MOVES:-}"
next=0
waiting=""
while IFS= read -r line; do
    [ -n "${FAKE_UCI_LOG:-}" ] && printf '%s\n' "$line" >> "$FAKE_UCI_LOG"
    case "$line" in
    uci)
        printf 'id name Stand-in\noption name Skill Level type spin default 20 min 0 max 20\nuciok\n' ;;
    isready)
        echo readyok ;;
    go*)
        answer=${answers[$next]:-a1a1}
        next=$((next + 1))
        case "$answer" in
        die) exit 3 ;;
        wait:*) waiting=${answer#wait:} ;;
        *) echo "bestmove $answer" ;;
        esac ;;
    stop)
        if [ -n "$waiting" ]; then
            echo "bestmove $waiting"
            waiting=""
        fi ;;
    quit)
        exit 0 ;;
    esac
done
