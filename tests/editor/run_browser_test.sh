#!/bin/sh
# The editor in a real browser with the real app: a teacher makes and publishes a game in headless
# Chromium, the app (headless) downloads it from the same vilmora-platform and plays it to its
# results, and the game's results page then shows that group's row and answers.
#
#   run_browser_test.sh VILMORA PLATFORM ASSETS
set -u
[ $# -eq 3 ] || { echo "usage: $0 VILMORA PLATFORM ASSETS" >&2; exit 2; }
vilmora=$1
platform=$2
assets=$3
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3

. "$here/../../tools/lib/platform_session.sh"
platform_session_scratch editor-browser || exit 2
work=$platform_session_tmp
platform_session_open "$platform" "$assets" "$work" || { echo "FAIL: the run could not be prepared" >&2; exit 1; }
email=professora@escola.example
password=uma-palavra-passe-de-teste
printf '%s\n' "$password" | "$platform" --data-dir "$work/platform" --add-user "$email" --role teacher --password-stdin \
    || { echo "FAIL: the account could not be made" >&2; exit 1; }
platform_session_serve || { echo "FAIL: vilmora-platform did not start" >&2; exit 1; }

game=$("$python" "$here/browser_test.py" make "$platform_base" "$email" "$password" \
    "$here/../../webplatform/content/porto-riverside/capa.png") || { tail -n 20 "$work/platform.log"; exit 1; }
echo "published game $game"

sed "s/GAME/$game/g" "$here/play_published.txt" >"$work/play.txt"
cd "$work" || exit 2
platform_session_app "$vilmora" --headless --script "$work/play.txt" >"$work/output.txt" 2>&1
status=$?
if [ $status -ne 0 ]; then
    cat "$work/output.txt"
    echo "FAIL: the app exited with $status" >&2
    tail -n 20 "$work/platform.log"
    exit 1
fi

"$python" "$here/browser_test.py" results "$platform_base" "$email" "$password" "$game" || exit 1
echo "editor browser test: game $game made, published, played and its results shown"
