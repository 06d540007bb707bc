#!/bin/sh
# After sensor_continue.txt: the game's sensor log holds the first run's readings; a second launch
# with the same sensor continues the game, and its readings are appended to the same log, which
# stays valid JSON with the first run's readings unchanged.
work=$1
platform=$2
vilmora=$3
base=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
set -- "$work"/data/sensordata/*.json
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one sensor log after the first run, found: $*"
log=$1
cp "$log" "$work/first-run.json"

cd "$work" || exit 1
"$vilmora" --headless --script "$(dirname "$0")/sensor_continue_2.txt" --data-dir "$work/data" --cache-dir "$work/cache" \
    --assets-dir "$work/assets" --api "$base/api/" --storage "$base/storage/" --web "$base" \
    --sensor-device "$SENSOR_TERMINAL" --sensor-name "Vilmora PM 01" >"$work/output2.txt" 2>&1
status=$?
cat "$work/output2.txt"
[ $status -eq 0 ] || fail "the continued game's script failed"

python3 - "$work/first-run.json" "$work"/data/sensordata/*.json <<'PY' || fail "the continued game's sensor log"
import json, sys
assert len(sys.argv) == 3, ("one log", sys.argv[2:])
before, after = (json.load(open(p)) for p in sys.argv[1:])
assert after["tipo"] == "particulas" and after["nome_sensor"] == "Vilmora PM 01", after
n = len(before["data"])
assert n >= 1 and after["data"][:n] == before["data"], (n, after["data"][:n])
assert len(after["data"]) > n, ("no reading of the continued game", n, len(after["data"]))
print("sensor_continue: %d readings before the restart, %d after" % (n, len(after["data"])))
PY
