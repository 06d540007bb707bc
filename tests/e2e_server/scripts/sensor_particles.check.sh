#!/bin/sh
# After sensor_particles.txt: page 11 showed its lights on, the values panel a classified reading,
# and the game's sensor log holds particle readings at the script's two positions.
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

page = json.load(open(work + "/sensor_page11.json"))
for i in range(1, 6):
    knob = next(find(page, "knob%d" % i))
    assert knob["picture"] == "Images/knob_on", ("knob%d" % i, knob["picture"])
cont = next(find(page, "bt_blue_continuar"))
assert cont["interactable"] is True, cont

values = json.load(open(work + "/sensor_values.json"))
label = next(find(values, "indice_qa_particulas"))["text"]
assert label in ["Muito bom", "Bom", "Razoável", "Prejudicial", "Muito prejudicial", "Perigo"], label

logs = glob.glob(work + "/data/sensordata/*.json")
assert len(logs) == 1, logs
log = json.load(open(logs[0]))
assert log["tipo"] == "particulas" and log["nome_sensor"] == "Vilmora PM 01" and log["enviado"] is False, log
data = log["data"]
assert len(data) >= 1, len(data)
positions = {(round(d["latitude"], 4), round(d["longitude"], 4)) for d in data}
assert positions == {(40.641, -8.654)}, positions
for d in data:
    assert d["som"] == 0 and d["pm25"] >= 0 and d["pm10"] >= d["pm25"], d
    assert len(d["diaHoraAgora"]) == 19, d
print("sensor_particles: %d readings in %s" % (len(data), logs[0].rsplit("/", 1)[1]))
PY
