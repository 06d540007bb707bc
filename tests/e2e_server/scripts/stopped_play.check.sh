#!/bin/sh
# After stopped_play.txt: a second launch with the server unreachable plays the game to its results
# page (stopped_play_2.txt); the result is complete and stays unsent.
work=$1
vilmora=$3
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
echo "stopped_play: $(basename "$1") complete and unsent"
