#!/bin/sh
# After sensor_particles.txt: page 11 showed its lights on, the values panel a classified reading,
# and the game's sensor log holds unsent particle readings at the player's position.
work=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$(dirname "$0")${PYTHONPATH:+:$PYTHONPATH}" python3 - "$work" <<'PY' || fail "sensor dump or log check failed"
import json, sys
from sensor_checks import find, sensor_log
work = sys.argv[1]

page = json.load(open(work + "/sensor_page11.json"))
for i in range(1, 6):
    knob = next(find(page, "knob%d" % i))
    assert knob["picture"] == "Images/knob_on", ("knob%d" % i, knob["picture"])
cont = next(find(page, "bt_blue_continuar"))
assert cont["interactable"] is True, cont

values = json.load(open(work + "/sensor_values.json"))
label = next(find(values, "indice_qa_particulas"))["text"]
assert label in ["Muito bom", "Bom", "Razoável", "Prejudicial", "Muito prejudicial", "Perigo"], label

log, name = sensor_log(work, "particulas", "Vilmora PM 01", (40.641, -8.654))
assert log["enviado"] is False, log
for d in log["data"]:
    assert d["som"] == 0 and d["pm25"] >= 0 and d["pm10"] >= d["pm25"], d
    assert len(d["diaHoraAgora"]) == 19, d
print("sensor_particles: %d readings in %s" % (len(log["data"]), name))
PY
