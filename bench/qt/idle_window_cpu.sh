#!/usr/bin/env bash
# Share of one core that the app's window uses while it shows the main menu and nothing changes:
# opens the real program under a virtual X server, waits on the menu, and reads the process's CPU
# time (/proc/PID/stat, utime + stime) over a 10 s window. Usage: bench/qt/idle_window_cpu.sh [BUILD]
# With SCALE=2 the 540 x 960 window has 1080 x 1920 device pixels (QT_SCALE_FACTOR).
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d /tmp/vilmora-idle-XXXXXX)
trap 'rm -rf "$work"' EXIT
cat >"$work/idle.script" <<'SCRIPT'
waitfor bt_avisovoltar shown 10
tap bt_avisovoltar
waitfor bt_f shown 10
tap bt_f
waitfor bt_novojogo shown 10
wait 16
quit
SCRIPT
# No platform behind these addresses: the menu needs none.
scale=${SCALE:-1}
QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 $((1280 * scale))x$((2048 * scale))x24" "$build/vilmora" --script "$work/idle.script" --data-dir "$work/data" \
  --cache-dir "$work/cache" --assets-dir "$build/assets" --api https://127.0.0.1:9/api/ \
  --storage https://127.0.0.1:9/storage/ --web https://127.0.0.1:9 >"$work/log" 2>&1 &
sleep 4
pid=$(pgrep -n -f "$build/vilmora --script $work/idle.script" || true)
[[ -n "$pid" ]] || { echo "idle: the window did not start" >&2; cat "$work/log" >&2; exit 1; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
a=$(ticks "$pid"); sleep 10; b=$(ticks "$pid")
wait || true
awk -v scale="$scale" -v a="$a" -v b="$b" -v hz="$hz" 'BEGIN { printf "idle main menu (scale %s): %.2f%% of a core over 10 s\n", scale, 100 * (b - a) / hz / 10 }'
