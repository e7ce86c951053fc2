#!/usr/bin/env bash
# A stand-in UCI engine for the Chess window tests. It answers "uci" and "isready", and each "go"
# with the next word of FAKE_UCI_MOVES:
#   e2e4       "bestmove e2e4" at once
#   wait:e2e4  "bestmove e2e4" only when told to stop
#   die        no answer: the engine exits with status 3
#   crash      no answer: the engine is killed
# A move may carry the score the engine reports before it: e2e4/cp/35 or wait:e2e4/mate/-3 first
# write "info depth 1 score cp 35 pv e2e4".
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
        if [[ "$answer" == */*/* ]]; then
            IFS=/ read -r answer kind value <<< "$answer"
            echo "info depth 1 score $kind $value pv ${answer#wait:}"
        fi
        case "$answer" in
        die) exit 3 ;;
        crash) kill -KILL $$ ;;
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
