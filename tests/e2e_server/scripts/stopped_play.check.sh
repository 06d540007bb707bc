#!/bin/sh
# After stopped_play.txt: a second launch with the server unreachable plays the game to its results
# page (stopped_play_2.txt); the result is complete and stays unsent. Two more launches with the
# stand-in reachable (stopped_play_3.txt): the first sends the result by itself, and the stand-in
# holds it exactly once, also after the second.
work=$1
platform=$2
vilmora=$3
base=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
closed="https://localhost:9"

cd "$work" || exit 1
"$vilmora" --headless --script "$(dirname "$0")/stopped_play_2.txt" --data-dir "$work/data" --cache-dir "$work/cache" \
    --assets-dir "$work/assets" --api "$closed/api/" --storage "$closed/storage/" --web "$closed" >"$work/output2.txt" 2>&1
status=$?
cat "$work/output2.txt"
[ $status -eq 0 ] || fail "the offline game's script failed"
grep -q "Erro UploadEstatisticas" "$work/output2.txt" || fail "no upload failure was logged"
set -- "$work"/data/historial/*.json
[ $# -eq 1 ] || fail "expected one result file, found: $*"
for field in '"pontos":29' '"completo":true' '"enviado":false'; do
    grep -qF "$field" "$1" || fail "offline result lacks $field: $(cat "$1")"
done
result=$1
echo "stopped_play: $(basename "$result") complete and unsent"

if ! "$platform" --help 2>&1 | grep -q -- --list-received; then
    echo "note: vilmora-platform has no --list-received; the later send was not checked"
    exit 0
fi
sed "s/@STAMP@/$(basename "$result" .json)/g" "$(dirname "$0")/stopped_play_3.txt" >"$work/stopped_play_3.txt"
for launch in 3 4; do
    "$vilmora" --headless --script "$work/stopped_play_3.txt" --data-dir "$work/data" --cache-dir "$work/cache" \
        --assets-dir "$work/assets" --api "$base/api/" --storage "$base/storage/" --web "$base" >"$work/output$launch.txt" 2>&1
    status=$?
    cat "$work/output$launch.txt"
    [ $status -eq 0 ] || fail "launch $launch failed"
    grep -qF '"enviado":true' "$result" || fail "launch $launch left the result unsent: $(cat "$result")"
    received=$("$platform" --data-dir "$work/platform" --list-received) || fail "--list-received failed"
    count=$(printf '%s\n' "$received" | grep -cF '["pontos", "29"]')
    [ "$count" -eq 1 ] || fail "after launch $launch the stand-in holds the result $count times: $received"
done
echo "stopped_play: $(basename "$result") sent once after the network came back"
