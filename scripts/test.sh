#!/usr/bin/env bash
# Installs what is missing, checks the house style, builds everything with
# AddressSanitizer and UndefinedBehaviorSanitizer, runs clang-tidy over that
# build's sources and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/asan"
bash "$root/scripts/style.sh"
bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DQDRO_SANITIZE=ON
bash "$root/scripts/tidy.sh" "$build"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 600
