"""What the sensor scripts' checks share: finding nodes in a scene dump and reading the game's one
sensor log. A check script imports it with this folder on PYTHONPATH."""
import glob
import json


def find(tree, name):
    """Every node called `name` in a scene dump, depth first."""
    for n in tree.get("nodes", tree.get("children", [])):
        if n.get("name") == name:
            yield n
        yield from find(n, name)


def sensor_log(work, tipo, nome_sensor, position):
    """The game's one sensor log, from `nome_sensor` of kind `tipo`, with at least one reading, each
    taken at `position` (latitude, longitude to four places); returns the log and its file name."""
    logs = glob.glob(work + "/data/sensordata/*.json")
    assert len(logs) == 1, logs
    log = json.load(open(logs[0]))
    assert log["tipo"] == tipo and log["nome_sensor"] == nome_sensor, log
    data = log["data"]
    assert len(data) >= 1, len(data)
    for d in data:
        assert (round(d["latitude"], 4), round(d["longitude"], 4)) == position, d
    return log, logs[0].rsplit("/", 1)[1]
