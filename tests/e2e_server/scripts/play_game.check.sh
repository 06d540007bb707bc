#!/bin/sh
# After play_game.txt: the game's one result file is complete and sent, and the stand-in received
# the statistics with their fields in order.
work=$1
platform=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

set -- "$work"/data/historial/*.json
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one result file in historial, found: $*"
name=$(basename "$1" .json)
printf '%s\n' "$name" | grep -Eq '^[0-9]{12}$' || fail "result file name $name is not a twelve-digit start stamp"
result=$(cat "$1")
for field in '"jogo_id":1' '"pontos":17' '"pontos_ra":0' '"resp_corretas":4' '"resp_erradas":3' \
    '"historico":"1001:1:|1002:1,2:|1003:2:|1004:1:|1005:3:|1006:1:|1007:2:"' '"enviado":true' '"completo":true'; do
    printf '%s' "$result" | grep -qF "$field" || fail "result file lacks $field: $result"
done

if "$platform" --help 2>&1 | grep -q -- --list-received; then
    received=$("$platform" --data-dir "$work/platform" --list-received) || fail "--list-received failed"
    line=$(printf '%s\n' "$received" | grep '"path": *"saveEstatistica"') || fail "no statistics received: $received"
    printf '%s' "$line" | grep -qF '"fields": [["jogo_id", "1"], ["pontos", "17"], ["pontos_ra", "0"], ["resp_corretas", "4"], ["resp_erradas", "3"], ["tempo", "0"], ["historico", "1001:1:|1002:1,2:|1003:2:|1004:1:|1005:3:|1006:1:|1007:2:"]]' \
        || fail "statistics fields differ: $line"
else
    echo "note: vilmora-platform has no --list-received; the received form was not checked"
fi
echo "play_game: result file $name complete and sent"
