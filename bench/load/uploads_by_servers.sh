#!/bin/sh
# Uploads per second of the platform for SQLite with one server and PostgreSQL with one, two and four,
# each driven by 100 connections for 30 s, in one run; printed with each as a ratio to SQLite's.
# Usage: bench/load/uploads_by_servers.sh [BUILD_DIR] [SECONDS] [CONNECTIONS]
set -eu
build=${1:-build}
seconds=${2:-30}
connections=${3:-100}
load="$build/bench/load/vilmora-platform-load"
reference=""
status=0
for setup in "sqlite 1" "postgresql 1" "postgresql 2" "postgresql 4"; do
    set -- $setup
    line=$("$load" --seconds "$seconds" --connections "$connections" --database "$1" --servers "$2") || status=1
    echo "$line"
    rate=$(echo "$line" | sed -n 's/.*uploads_per_s=\([0-9.]*\).*/\1/p')
    [ -n "$reference" ] || reference=$rate
    echo "  $1 servers=$2: $rate uploads/s, $(echo "$rate $reference" | awk '{ printf "%.2f", $1 / $2 }') x SQLite with one server"
done
exit $status
