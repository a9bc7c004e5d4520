#!/usr/bin/env bash
# Builds the .deb, checks its contents and dependencies, unpacks it into a scratch
# root and runs the program from there under Xvfb.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >/dev/null
deb=$(echo "$scratch"/out/quadrillo_*.deb)
[ -f "$deb" ] || { echo "cpack made no .deb" >&2; exit 1; }

diff <(expected_files "$build" | sed 's|^|usr/|') \
     <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort) || {
  echo "the package's files differ from the expected list (< expected, > packaged)" >&2
  exit 1
}

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for wanted in 'timgm6mb-soundfont | sf2-soundfont-gm' fonts-wine fonts-liberation2 \
              libqt6widgets6 libc6; do
  grep -qF "$wanted" <<<"$depends" || { echo "the package does not depend on $wanted" >&2; exit 1; }
done
section=$(dpkg-deb -f "$deb" Section)
[ "$section" = games ] || { echo "the package is in section $section, not games" >&2; exit 1; }

root=$scratch/root
dpkg -x "$deb" "$root"
invert_sheet "$root/usr/share/quadrillo/b2.bmp"
shows_board_from "$root/usr/bin/quadrillo" "$root/usr/share/quadrillo/b2.bmp"
echo ".deb passed"
