#!/bin/sh
# Runs one end-to-end script against the real `vilmora` program on a fresh data folder.
#
#   run_script.sh VILMORA ASSETS SCRIPT [--expect-file NAME]... [--expect-in FILE TEXT]...
#                 [--expect-fail TEXT]...
#
# The program runs headless inside a new temporary folder (so a `dump` with a relative name lands
# there), with data and cache folders of its own and every server address on a closed loopback
# port, so nothing leaves the machine. Passes when the program exits 0, every NAME exists in the
# data folder afterwards and every FILE the script wrote (in the working folder) contains its TEXT;
# with --expect-fail (repeatable), when it exits 1 and its output contains every TEXT.
set -u

if [ $# -lt 3 ]; then
    echo "usage: $0 VILMORA ASSETS SCRIPT [--expect-file NAME]... [--expect-in FILE TEXT]... [--expect-fail TEXT]..." >&2
    exit 2
fi
vilmora=$1
assets=$2
script=$3
shift 3

case $script in
    /*) ;;
    *) script=$(pwd)/$script ;;
esac

work=$(mktemp -d "${TMPDIR:-/tmp}/vilmora-e2e-XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT INT TERM
mkdir -p "$work/data" "$work/cache"

expect_files=""
expect_fail=no
: >"$work/expected.txt"
: >"$work/expected-in.txt"
while [ $# -gt 0 ]; do
    case $1 in
        --expect-file) expect_files="$expect_files $2"; shift 2 ;;
        --expect-in) printf '%s\t%s\n' "$2" "$3" >>"$work/expected-in.txt"; shift 3 ;;
        --expect-fail) expect_fail=yes; printf '%s\n' "$2" >>"$work/expected.txt"; shift 2 ;;
        *) echo "run_script.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done

cd "$work" || exit 2
"$vilmora" --headless --script "$script" --data-dir "$work/data" --cache-dir "$work/cache" \
    --assets-dir "$assets" --api "https://127.0.0.1:9/api/" --storage "https://127.0.0.1:9/storage/" \
    --web "https://127.0.0.1:9" >"$work/output.txt" 2>&1
status=$?
cat "$work/output.txt"

if [ $expect_fail = yes ]; then
    if [ $status -ne 1 ]; then
        echo "FAIL: expected exit status 1, got $status" >&2
        exit 1
    fi
    while IFS= read -r text; do
        if ! grep -qF -- "$text" "$work/output.txt"; then
            echo "FAIL: the output does not contain: $text" >&2
            exit 1
        fi
    done <"$work/expected.txt"
    exit 0
fi

if [ $status -ne 0 ]; then
    echo "FAIL: vilmora exited with $status" >&2
    exit 1
fi
for name in $expect_files; do
    if [ ! -e "$work/data/$name" ]; then
        echo "FAIL: $name was not created in the data folder" >&2
        exit 1
    fi
done
while IFS="$(printf '\t')" read -r file text; do
    if ! grep -qF -- "$text" "$work/$file" 2>/dev/null; then
        echo "FAIL: $file does not contain: $text" >&2
        exit 1
    fi
done <"$work/expected-in.txt"
exit 0
