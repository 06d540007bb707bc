#!/bin/sh
# Runs one end-to-end script against the real `vilmora` program and a real `vilmora-platform`.
#
#   run_with_platform.sh VILMORA PLATFORM ASSETS SCRIPT [--server-stopped] [-- APP_OPTION...]
#
# Everything lives in a new temporary folder: a copy of the built asset folder into which the
# stand-in exports its CA certificates (so pinning runs for real), the stand-in's data folder, and
# the app's data and cache folders. The stand-in listens on a free loopback port; the app reaches it
# as https://localhost:PORT/. With --server-stopped the certificates are exported but no server is
# started, and the app is pointed at a closed port. Options after "--" go to the app as they are.
# Passes when the program exits 0.
set -u

if [ $# -lt 4 ]; then
    echo "usage: $0 VILMORA PLATFORM ASSETS SCRIPT [--server-stopped]" >&2
    exit 2
fi
vilmora=$1
platform=$2
assets=$3
script=$4
stopped=no
shift 4
if [ "${1:-}" = "--server-stopped" ]; then
    stopped=yes
    shift
fi
[ "${1:-}" = "--" ] && shift

work=$(mktemp -d "${TMPDIR:-/tmp}/vilmora-e2e-server-XXXXXX") || exit 2
server_pid=""
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
mkdir -p "$work/data" "$work/cache" "$work/platform"
cp -R "$assets" "$work/assets" || exit 2

if ! "$platform" --port 0 --data-dir "$work/platform" --export-certs "$work/assets" >"$work/export.txt" 2>&1; then
    cat "$work/export.txt"
    echo "FAIL: vilmora-platform could not export its certificates" >&2
    exit 1
fi

port=9
if [ $stopped = no ]; then
    # The first line on stdout names the port; reading it from a pipe waits exactly as long as the
    # server takes to start.
    mkfifo "$work/ready"
    "$platform" --port 0 --data-dir "$work/platform" >"$work/ready" 2>"$work/platform.txt" &
    server_pid=$!
    exec 3<"$work/ready"
    if ! IFS= read -r line <&3; then
        cat "$work/platform.txt"
        echo "FAIL: vilmora-platform did not start" >&2
        exit 1
    fi
    port=$(printf '%s\n' "$line" | sed -n 's|^listening on https://localhost:\([0-9][0-9]*\)/.*|\1|p')
    if [ -z "$port" ]; then
        echo "FAIL: unexpected first line from vilmora-platform: $line" >&2
        exit 1
    fi
fi

base="https://localhost:$port"
cd "$work" || exit 2
"$vilmora" --headless --script "$script" --data-dir "$work/data" --cache-dir "$work/cache" \
    --assets-dir "$work/assets" --api "$base/api/" --storage "$base/storage/" --web "$base" "$@" >"$work/output.txt" 2>&1
status=$?
cat "$work/output.txt"
if [ $status -ne 0 ]; then
    echo "FAIL: vilmora exited with $status" >&2
    [ -f "$work/platform.txt" ] && tail -n 20 "$work/platform.txt"
    exit 1
fi
# A script may come with SCRIPT.check.sh, which looks at what the run left (and may run the app
# again on the same folders): it is given the work folder (data/, cache/, assets/, platform/), the
# stand-in program, the app and the server's base address.
check="${script%.txt}.check.sh"
if [ -f "$check" ]; then
    sh "$check" "$work" "$platform" "$vilmora" "$base" || exit 1
fi
exit 0
