#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQDRO_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "quadrillo: no display found (DISPLAY is not set); start it inside a graphical session." >&2
  exit 1
fi
exec "$build/bin/quadrillo" "$@"
