#!/usr/bin/env bash
# Screenshots of the editor in headless Chromium against a vilmora-platform of its own: the login, the
# list of games, a game's page with its map, a question, the findings of a refused "Publicar", and
# the results page with its readings map and chart, and an administrator's accounts page, each in
# Portuguese and English.
# Usage: tools/screenshots/editor.sh [BUILD [OUT]]; OUT defaults to BUILD/screenshots/editor; prints
# the folder of the PNG files.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$build/screenshots/editor}
mkdir -p "$out"
platform_bin=$build/vilmora-platform
[[ -x "$platform_bin" ]] || { echo "shots: build vilmora-platform first" >&2; exit 1; }

. "$root/tools/lib/platform_session.sh"
platform_session_scratch editor-shots
work=$platform_session_tmp
mkdir -p "$work/platform"
password=palavra-passe-das-capturas
printf '%s\n' "$password" | "$platform_bin" --data-dir "$work/platform" --add-user professora@escola.example \
    --role teacher --password-stdin >/dev/null
printf '%s\n' "$password" | "$platform_bin" --data-dir "$work/platform" --add-user direcao@escola.example \
    --role admin --password-stdin >/dev/null
platform_session_run=$work
platform_session_bin=$platform_bin
platform_session_serve
/usr/bin/python3 "$root/tools/screenshots/editor_tour.py" "$platform_base" professora@escola.example "$password" \
    "$root/webplatform/content/porto-riverside/capa.png" "$out" >&2
echo "$out"
