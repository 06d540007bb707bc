# A run of the app against the stand-in platform, for the screenshot tools, the end-to-end tests and
# scripts/run. Source it (POSIX sh or bash), then:
#
#   platform_session_scratch NAME               makes a temporary folder, platform_session_tmp, that is
#                                               removed, with the stand-in stopped, when the shell exits
#   platform_session_open PLATFORM ASSETS RUN   makes RUN/{platform,data,cache}, copies ASSETS to
#                                               RUN/assets and exports the stand-in's CA certificates
#                                               into it, so that certificate pinning runs for real
#   platform_session_serve [PLATFORM_OPTION...] starts the stand-in on a free loopback port (its log in
#                                               RUN/platform.log) and returns once it listens; sets
#                                               platform_base (https://localhost:PORT) and platform_pid
#   platform_session_closed                     points platform_base at a closed port instead
#   platform_session_app VILMORA [OPTION...]    runs the app with RUN's folders and the three addresses
#   platform_session_window VILMORA [OPTION...] the same in a window, under Xvfb when there is no display
#   platform_session_also_stop PID              has platform_session_stop end PID too, a helper such
#                                               as a sensor simulator started beside the stand-in
#   platform_session_stop                       stops the stand-in and those helpers (again is harmless)
#
# Each returns non-zero with a message on stderr when it fails; the caller decides what follows.
platform_session_run=""
platform_session_bin=""
platform_base=""
platform_pid=""
platform_session_helpers=""

platform_session_scratch() {
    platform_session_tmp=$(mktemp -d "${TMPDIR:-/tmp}/vilmora-$1-XXXXXX") || return 1
    trap 'platform_session_stop; rm -rf "$platform_session_tmp"' EXIT
    trap 'exit 130' INT TERM
}

platform_session_open() {
    platform_session_bin=$1
    platform_session_run=$3
    mkdir -p "$platform_session_run/platform" "$platform_session_run/data" "$platform_session_run/cache" || return 1
    cp -R "$2" "$platform_session_run/assets" || return 1
    if ! "$platform_session_bin" --port 0 --data-dir "$platform_session_run/platform" --export-certs "$platform_session_run/assets" \
        >"$platform_session_run/export.log" 2>&1; then
        cat "$platform_session_run/export.log" >&2
        echo "platform: the certificates could not be exported" >&2
        return 1
    fi
}

platform_session_serve() {
    # The first line on stdout names the port; reading it from a pipe waits exactly as long as the
    # server takes to start, and ends at once if it stops first.
    rm -f "$platform_session_run/ready"
    mkfifo "$platform_session_run/ready" || return 1
    "$platform_session_bin" --port 0 --data-dir "$platform_session_run/platform" "$@" \
        >"$platform_session_run/ready" 2>"$platform_session_run/platform.log" &
    platform_pid=$!
    exec 9<"$platform_session_run/ready"
    platform_session_line=""
    if ! IFS= read -r platform_session_line <&9; then
        cat "$platform_session_run/platform.log" >&2
        echo "platform: vilmora-platform did not start" >&2
        return 1
    fi
    platform_base=$(printf '%s\n' "$platform_session_line" | sed -n 's|^listening on \(https://localhost:[0-9][0-9]*\)/.*|\1|p')
    if [ -z "$platform_base" ]; then
        echo "platform: unexpected first line from vilmora-platform: $platform_session_line" >&2
        return 1
    fi
}

platform_session_closed() {
    platform_base="https://localhost:9"
}

platform_session_app() {
    "$@" --data-dir "$platform_session_run/data" --cache-dir "$platform_session_run/cache" \
        --assets-dir "$platform_session_run/assets" --api "$platform_base/api/" --storage "$platform_base/storage/" \
        --web "$platform_base"
}

platform_session_window() {
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
        platform_session_app xvfb-run -a "$@"
    else
        platform_session_app "$@"
    fi
}

platform_session_also_stop() {
    platform_session_helpers="$platform_session_helpers $1"
}

platform_session_stop() {
    for platform_session_helper in $platform_session_helpers; do
        kill "$platform_session_helper" 2>/dev/null && wait "$platform_session_helper" 2>/dev/null
    done
    platform_session_helpers=""
    if [ -n "$platform_pid" ]; then
        kill "$platform_pid" 2>/dev/null && wait "$platform_pid" 2>/dev/null
        platform_pid=""
    fi
    return 0
}
