#!/bin/sh
# Runs one end-to-end script with a simulated sensor: starts vilmora-sensor-sim, hands its terminal
# to the app with --sensor-device and --sensor-name, and runs run_with_platform.sh. The script's
# check (SCRIPT.check.sh) finds the simulator's terminal in $SENSOR_TERMINAL.
#
#   run_with_sensor.sh SIM KIND NAME VILMORA PLATFORM ASSETS SCRIPT
set -u
if [ $# -lt 7 ]; then
    echo "usage: $0 SIM KIND NAME VILMORA PLATFORM ASSETS SCRIPT" >&2
    exit 2
fi
sim=$1 kind=$2 name=$3
shift 3
work=$(mktemp -d "${TMPDIR:-/tmp}/vilmora-e2e-sensor-XXXXXX") || exit 2
sim_pid=""
cleanup() {
    [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
mkfifo "$work/path"
"$sim" --kind "$kind" --rate 100 --name "$name" --bad 7 >"$work/path" 2>"$work/sim.txt" &
sim_pid=$!
exec 3<"$work/path"
if ! IFS= read -r terminal <&3; then
    cat "$work/sim.txt"
    echo "FAIL: vilmora-sensor-sim did not start" >&2
    exit 1
fi
SENSOR_TERMINAL=$terminal
export SENSOR_TERMINAL
sh "$(dirname "$0")/run_with_platform.sh" "$@" -- --sensor-device "$terminal" --sensor-name "$name"
