#!/bin/sh
# Starts many app runs side by side against one stand-in platform; each taps "Novo jogo" (which asks
# for the catalogue over a pinned connection) and quits a few frames later, while the request may
# still be in its handshake. Every run must end by itself: one that is still running after LIMIT
# seconds is counted as hung and killed.
#
#   quit_during_catalogue.sh [RUNS [LIMIT]]     (defaults 120 and 60; the build folder is $BUILD or build, the app $VILMORA or the built one)
#
# Prints "ended N of RUNS, hung H, failed F" and exits non-zero unless all ended with status 0.
set -u
cd "$(dirname "$0")/../.." || exit 2
runs=${1:-120}
limit=${2:-60}
build=${BUILD:-build}
vilmora=${VILMORA:-$build/vilmora}
platform=$build/vilmora-platform
[ -x "$vilmora" ] && [ -x "$platform" ] || { echo "build vilmora and vilmora-platform in $build first" >&2; exit 2; }

. tools/lib/platform_session.sh
platform_session_scratch quit-catalogue || exit 2
work=$platform_session_tmp
platform_session_open "$platform" "$build/assets" "$work" || exit 1
platform_session_serve || exit 1

pids=""
i=1
while [ "$i" -le "$runs" ]; do
    run=$work/run$i
    mkdir -p "$run/data" "$run/cache"
    # Between 1 and 6 frames after the tap, so that the quit lands at different points of the request.
    cat >"$run/script.txt" <<EOF
waitfor aviso_panel shown 5
tap bt_avisovoltar
waitfor window_confirm shown 5
tap bt_f
tap bt_novojogo
frames $((i % 6 + 1))
quit
EOF
    (
        timeout -s KILL "$limit" "$vilmora" --headless --script "$run/script.txt" --data-dir "$run/data" \
            --cache-dir "$run/cache" --assets-dir "$work/assets" --api "$platform_base/api/" \
            --storage "$platform_base/storage/" --web "$platform_base" >"$run/output.txt" 2>&1
        echo $? >"$run/status"
    ) &
    pids="$pids $!"
    i=$((i + 1))
done
for pid in $pids; do
    wait "$pid"
done

ended=0 hung=0 failed=0
i=1
while [ "$i" -le "$runs" ]; do
    status=$(cat "$work/run$i/status")
    if [ "$status" = 137 ]; then
        hung=$((hung + 1))
        echo "run $i hung; its last lines:" >&2
        tail -n 5 "$work/run$i/output.txt" >&2
    else
        ended=$((ended + 1))
        if [ "$status" != 0 ]; then
            failed=$((failed + 1))
            echo "run $i exited with $status; its last lines:" >&2
            tail -n 5 "$work/run$i/output.txt" >&2
        fi
    fi
    i=$((i + 1))
done
echo "ended $ended of $runs, hung $hung, failed $failed"
[ "$hung" -eq 0 ] && [ "$failed" -eq 0 ]
