#!/bin/sh
# Ends vilmora-sensor-sim while a game is played with it, as a sensor switched off or out of range
# would: the script (SCRIPT) waits for the app's lost-link notice. The simulator is ended once the
# game's sensor log holds a reading, so play has begun with the link up.
#
#   run_sensor_lost.sh SIM VILMORA PLATFORM ASSETS SCRIPT
set -u
if [ $# -lt 5 ]; then
    echo "usage: $0 SIM VILMORA PLATFORM ASSETS SCRIPT" >&2
    exit 2
fi
sim=$1 vilmora=$2 platform=$3 assets=$4 script=$5
. "$(dirname "$0")/../../tools/lib/platform_session.sh"
platform_session_scratch e2e-sensor-lost || exit 2
work=$platform_session_tmp
platform_session_open "$platform" "$assets" "$work" || { echo "FAIL: the run could not be prepared" >&2; exit 1; }
platform_session_serve || { echo "FAIL: vilmora-platform did not start" >&2; exit 1; }
mkfifo "$work/path"
"$sim" --kind particles --rate 50 --name "Vilmora PM 01" >"$work/path" 2>"$work/sim.txt" &
sim_pid=$!
platform_session_also_stop $sim_pid
exec 3<"$work/path"
if ! IFS= read -r terminal <&3; then
    cat "$work/sim.txt"
    echo "FAIL: vilmora-sensor-sim did not start" >&2
    exit 1
fi
(
    while ! grep -qs diaHoraAgora "$work"/data/sensordata/*.json; do
        sleep 0.1
    done
    kill "$sim_pid"
) &
platform_session_also_stop $!
cd "$work" || exit 2
platform_session_app "$vilmora" --headless --script "$script" --sensor-device "$terminal" \
    --sensor-name "Vilmora PM 01" >"$work/output.txt" 2>&1
status=$?
cat "$work/output.txt"
[ $status -eq 0 ] || { echo "FAIL: vilmora exited with $status" >&2; exit 1; }
grep -q "closed" "$work/output.txt" || { echo "FAIL: the app did not see the simulator go" >&2; exit 1; }
exit 0
