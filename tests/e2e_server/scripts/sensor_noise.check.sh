#!/bin/sh
# After sensor_noise.txt: the values panel showed an English noise category with its sentence, and
# the game's sensor log holds noise readings (no particle values) at the player's position.
work=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$(dirname "$0")${PYTHONPATH:+:$PYTHONPATH}" python3 - "$work" <<'PY' || fail "sensor dump or log check failed"
import json, sys
from sensor_checks import find, sensor_log
work = sys.argv[1]

values = json.load(open(work + "/sensor_noise_values.json"))
label = next(find(values, "indice_ruido"))["text"]
assert label in ["Very low", "Low", "Uncomfortable", "Harmful", "Danger"], label
value = next(find(values, "valor_ruido"))["text"]
assert value.lstrip("-").isdigit(), value

log, name = sensor_log(work, "ruido", "Vilmora SOM 01", (38.7225, -9.139))
for d in log["data"]:
    assert d["pm25"] == 0 and d["pm10"] == 0 and 20 <= d["som"] <= 130, d
print("sensor_noise: %d readings in %s" % (len(log["data"]), name))
PY
