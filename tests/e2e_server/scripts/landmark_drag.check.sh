#!/bin/sh
# After landmark_drag.txt: the town hall model moved 300 units to the left on the screen with the
# finger, at the same height; its canvas is drawn while its marker is tracked, also after the drag, and
# not drawn once the marker is lost, though it stays active in the hierarchy.
work=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
python3 - "$work" <<'PY' || fail "the dumps do not show the town hall's canvas as expected"
import json, sys
work = sys.argv[1]

def find(nodes, name):
    for n in nodes:
        if n["name"] == name:
            return n
        found = find(n.get("children", []), name)
        if found:
            return found
    return None

for dump, drawn in (("found.json", True), ("dragged.json", True), ("lost.json", False)):
    with open(f"{work}/{dump}") as f:
        canvas = find(json.load(f)["nodes"], "Canvas_Camara")
    if canvas is None or canvas["drawn"] != drawn or not canvas["activeInHierarchy"]:
        sys.exit(f"{dump}: Canvas_Camara {canvas and {k: canvas[k] for k in ('activeInHierarchy', 'drawn')}}")
screens = []
for dump in ("found.json", "dragged.json"):
    with open(f"{work}/{dump}") as f:
        model = find(json.load(f)["nodes"], "Camara_Edificio")
    if model is None or "screen" not in model:
        sys.exit(f"{dump}: the town hall has no screen point: {model}")
    screens.append(model["screen"])
(x0, y0), (x1, y1) = screens
if abs((x1 - x0) + 300) > 1 or abs(y1 - y0) > 1:
    sys.exit(f"the town hall went from {screens[0]} to {screens[1]}, not 300 units to the left")
print(f"landmark_drag: the town hall followed the drag from {screens[0]} to {screens[1]}")
print("landmark_drag: the town hall's canvas is drawn while tracked and not once lost")
PY
