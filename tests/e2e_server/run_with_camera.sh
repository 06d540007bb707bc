#!/bin/sh
# Runs one end-to-end script like run_with_platform.sh, with the real AR engine watching a synthetic
# camera sequence of a marker picture (still, played again and again).
#
#   run_with_camera.sh CAMERA_SEQUENCE MARKER VILMORA PLATFORM ASSETS SCRIPT
set -u
if [ $# -ne 6 ]; then
    echo "usage: $0 CAMERA_SEQUENCE MARKER VILMORA PLATFORM ASSETS SCRIPT" >&2
    exit 2
fi
sequence_tool=$1
marker=$2
shift 2
frames=$(mktemp -d "${TMPDIR:-/tmp}/vilmora-e2e-camera-XXXXXX") || exit 2
trap 'rm -rf "$frames"' EXIT INT TERM
"$sequence_tool" --marker "$marker" --motion static --frames 8 --out "$frames" >/dev/null || {
    echo "FAIL: no camera sequence of $marker" >&2
    exit 1
}
sh "$(dirname "$0")/run_with_platform.sh" "$@" -- --camera "$frames"
