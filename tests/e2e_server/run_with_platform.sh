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

. "$(dirname "$0")/../../tools/lib/platform_session.sh"
platform_session_scratch e2e-server || exit 2
work=$platform_session_tmp
platform_session_open "$platform" "$assets" "$work" || { echo "FAIL: the run could not be prepared" >&2; exit 1; }
if [ $stopped = no ]; then
    platform_session_serve || { echo "FAIL: vilmora-platform did not start" >&2; exit 1; }
else
    platform_session_closed
fi

base=$platform_base
cd "$work" || exit 2
platform_session_app "$vilmora" --headless --script "$script" "$@" >"$work/output.txt" 2>&1
status=$?
cat "$work/output.txt"
if [ $status -ne 0 ]; then
    echo "FAIL: vilmora exited with $status" >&2
    [ -f "$work/platform.log" ] && tail -n 20 "$work/platform.log"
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
