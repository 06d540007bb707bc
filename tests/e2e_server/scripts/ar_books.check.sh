#!/bin/sh
# After ar_books.txt: the olive tree book's canvas is drawn while its marker is tracked and not drawn
# once it is lost, though it stays active in the hierarchy (tracking disables what draws it).
work=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
python3 - "$work" <<'PY' || fail "the dumps do not show the lost book's canvas as undrawn"
import json, sys
work = sys.argv[1]

def find(nodes, names):
    for n in nodes:
        rest = names[1:] if n["name"] == names[0] else names
        if not rest:
            return n
        found = find(n.get("children", []), rest)
        if found:
            return found
    return None

for dump, drawn in (("oliveira_found.json", True), ("oliveira_lost.json", False)):
    with open(f"{work}/{dump}") as f:
        canvas = find(json.load(f)["nodes"], ["ImageTarget_oliveira", "UI_Panel_Initial", "UI_Canvas"])
    if canvas is None or canvas["drawn"] != drawn or not canvas["activeInHierarchy"]:
        sys.exit(f"{dump}: UI_Canvas {canvas and {k: canvas[k] for k in ('activeInHierarchy', 'drawn')}}")
print("ar_books: the olive tree's canvas is drawn while tracked and not once lost")
PY
