#!/bin/sh
# After ar_game.txt: when the AR panel was left, the game's book container was gone from
# "MarkerContentContainer" while the augmented marker's and the 3D object's containers stayed.
work=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
dump="$work/after_leaving.json"
[ -f "$dump" ] || fail "no dump $dump"
grep -q '"ARContainer_salicornia"' "$dump" && fail "the book's container is still there after leaving"
grep -q '"ARContainer_marinha"' "$dump" || fail "the augmented marker's container is gone"
grep -q '"ARContainer_piramide"' "$dump" || fail "the 3D object's container is gone"
exit 0
