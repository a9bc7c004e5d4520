#!/usr/bin/env bash
# Makes the .deb as it is shipped, whatever the build that runs the tests: a
# release build of the program alone, laid out as the distribution installs
# games, in a tree of its own (OUT/build), packaged into OUT/package.
set -euo pipefail
src=$1
out=$2
launch=()
if command -v ccache >/dev/null; then
  launch=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$src" -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQDRO_TESTS=OFF \
  -DQDRO_GAMES_LAYOUT=ON "${launch[@]}" >/dev/null
cmake --build "$out/build"
rm -rf "$out/package"
cpack --config "$out/build/CPackConfig.cmake" -B "$out/package" >/dev/null
ls "$out"/package/quadrillo_*.deb
