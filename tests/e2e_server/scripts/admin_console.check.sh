#!/bin/sh
# After admin_console.txt: the played game left one unsent result and one sensor log. Two fixture
# files join them (an unfinished result, which only the console sends, and a sensor log with samples,
# both started at 10:30 on 15 March 2026, and an
# unreadable result that the console skips); a second launch sends all four from the console
# (admin_console_2.txt), and the stand-in must have received each form with its fields in order.
work=$1
platform=$2
vilmora=$3
base=$4
here=$(dirname "$0")
fail() { echo "FAIL: $*" >&2; exit 1; }

set -- "$work"/data/historial/*.json
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one result file after the played game, found: $*"
stamp=$(basename "$1" .json)
grep -qF '"enviado":false' "$1" || fail "the played game's result is already sent: $(cat "$1")"
[ -f "$work/data/sensordata/$stamp.json" ] || fail "the played game left no sensor log"

mkdir -p "$work/data/os33arbooks" && printf '{"info":[]}' >"$work/data/os33arbooks/InitialInfo.json"
cp "$here/admin_console.fixtures/resultado.json" "$work/data/historial/202603151030.json" || exit 1
printf '{"jogo_id":' >"$work/data/historial/lixo.json"
cp "$here/admin_console.fixtures/sensores.json" "$work/data/sensordata/202603151030.json" || exit 1
sed "s/@STAMP@/$stamp/g" "$here/admin_console_2.txt" >"$work/admin_console_2.txt"

cd "$work" || exit 1
"$vilmora" --headless --script "$work/admin_console_2.txt" --data-dir "$work/data" --cache-dir "$work/cache" \
    --assets-dir "$work/assets" --api "$base/api/" --storage "$base/storage/" --web "$base" >"$work/output2.txt" 2>&1
status=$?
cat "$work/output2.txt"
[ $status -eq 0 ] || fail "the console's script failed"

for f in historial/202603151030.json "historial/$stamp.json" sensordata/202603151030.json "sensordata/$stamp.json"; do
    grep -qF '"enviado":true' "$work/data/$f" || fail "$f is not marked as sent: $(cat "$work/data/$f")"
done
grep -qF '"enviado":false' "$work/data/historial/lixo.json" 2>/dev/null && fail "the unreadable file was changed"

received=$("$platform" --data-dir "$work/platform" --list-received) || fail "--list-received failed"
expect_line() {
    printf '%s\n' "$received" | grep -qF "$1" || fail "not received: $1
received: $received"
}
expect_line '"fields": [["jogo_id", "1"], ["pontos", "9"], ["pontos_ra", "5"], ["resp_corretas", "2"], ["resp_erradas", "1"], ["tempo", "6"], ["historico", "1001:1:|1002:1,2:|1003:2:"], ["labeljson", "202603151030.json"]]'
expect_line '"fields": [["jogo_id", "1"], ["pontos", "4"], ["pontos_ra", "0"], ["resp_corretas", "1"], ["resp_erradas", "1"], ["tempo", "0"], ["historico", "1001:1:|1002:1:"], ["labeljson", "'"$stamp"'.json"]]'
expect_line '"fields": [["jogo_id", "1"], ["tipo", "particulas"], ["nome_sensor", "vilmora pm 01"], ["textSensorData", "0&12&20&40.5&-8.25&15/03/2026 10:31:02|0&30&44&40.625&-8.5&15/03/2026 10:31:03"]]'
expect_line '"fields": [["jogo_id", "1"], ["tipo", ""], ["nome_sensor", ""], ["textSensorData", ""]]'
echo "admin_console: four files sent from the console, $stamp among them"
