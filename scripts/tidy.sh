#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the project's own sources on every core,
# with the compile commands of a build folder that has been built (the tests
# include files that the build generates). Fails on any finding.
# Usage: scripts/tidy.sh [BUILD [FOLDER...]]
#   (default: build/asan; src tools artwork tests, or only the folders named)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/asan}
shift || true
folders=${*:-src tools artwork tests}
[ -f "$build/compile_commands.json" ] || {
  echo "tidy: no compile_commands.json in $build: configure and build it first" >&2
  exit 2
}
build=$(cd "$build" && pwd)
bash "$root/scripts/deps.sh"
# Our own files only: not Qt's headers, nor what moc and rcc write into the build.
own="^$root/(src|tools|artwork|tests)/"
checked="^$root/(${folders// /|})/.*\.cpp$"
run-clang-tidy -quiet -p "$build" -j "$(nproc)" -header-filter "$own" "$checked"
