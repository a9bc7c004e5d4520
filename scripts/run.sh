#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DQDRO_TESTS=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "quadrillo: no display found (DISPLAY is not set); start it inside a graphical session." >&2
  exit 1
fi
exec "$build/bin/quadrillo" "$@"
