#!/bin/sh
# After sensor_noise.txt: the values panel showed an English noise category with its sentence, and
# the game's sensor log holds noise readings (no particle values) at the player's position.
work=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
python3 - "$work" <<'PY' || fail "sensor dump or log check failed"
import glob, json, sys
work = sys.argv[1]

def find(tree, name):
    for n in tree.get("nodes", tree.get("children", [])):
        if n.get("name") == name:
            yield n
        yield from find(n, name)

values = json.load(open(work + "/sensor_noise_values.json"))
label = next(find(values, "indice_ruido"))["text"]
assert label in ["Very low", "Low", "Uncomfortable", "Harmful", "Danger"], label
value = next(find(values, "valor_ruido"))["text"]
assert value.lstrip("-").isdigit(), value

logs = glob.glob(work + "/data/sensordata/*.json")
assert len(logs) == 1, logs
log = json.load(open(logs[0]))
assert log["tipo"] == "ruido" and log["nome_sensor"] == "Vilmora SOM 01", log
data = log["data"]
assert len(data) >= 1, len(data)
for d in data:
    assert d["pm25"] == 0 and d["pm10"] == 0 and 20 <= d["som"] <= 130, d
    assert (round(d["latitude"], 4), round(d["longitude"], 4)) == (38.7225, -9.139), d
print("sensor_noise: %d readings in %s" % (len(data), logs[0].rsplit("/", 1)[1]))
PY
