#!/bin/sh
# After continue_game.txt: the game's result file holds the two answers and is unfinished; a second
# launch continues the game (continue_game_2.txt) and completes the same result file.
work=$1
platform=$2
vilmora=$3
base=$4
fail() { echo "FAIL: $*" >&2; exit 1; }

set -- "$work"/data/historial/*.json
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one result file after the quit, found: $*"
file=$1
grep -qF '"historico":"1001:1:|1002:1:"' "$file" || fail "the quit game's result: $(cat "$file")"
grep -qF '"completo":false' "$file" || fail "the quit game's result is complete: $(cat "$file")"
grep -qF '"indexperg_acumulativa":2' "$work/data/_recres.json" || fail "progress: $(cat "$work/data/_recres.json")"

cd "$work" || exit 1
"$vilmora" --headless --script "$(dirname "$0")/continue_game_2.txt" --data-dir "$work/data" --cache-dir "$work/cache" \
    --assets-dir "$work/assets" --api "$base/api/" --storage "$base/storage/" --web "$base" >"$work/output2.txt" 2>&1
status=$?
cat "$work/output2.txt"
[ $status -eq 0 ] || fail "the continued game's script failed"

set -- "$work"/data/historial/*.json
[ $# -eq 1 ] && [ "$1" = "$file" ] || fail "the continued game wrote another result file: $*"
for field in '"pontos":29' '"resp_corretas":6' '"resp_erradas":1' '"completo":true' '"enviado":true' \
    '"historico":"1001:1:|1002:1:|1003:1:|1004:1:|1005:1:|1006:1:|1007:1:"'; do
    grep -qF "$field" "$file" || fail "continued result lacks $field: $(cat "$file")"
done
echo "continue_game: $(basename "$file") completed after the continue"
