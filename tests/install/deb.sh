#!/usr/bin/env bash
# Checks the .deb that makedeb.sh made in OUT: its files where Debian puts a
# game, dependencies that cover every library the program opens, and a program
# that runs from the unpacked package on its packaged data under Xvfb.
set -euo pipefail
out=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
deb=$(echo "$out"/package/quadrillo_*.deb)
[ -f "$deb" ] || { echo "no .deb in $out/package" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

diff <(expected_files "$out/build" games share/games/quadrillo | sed 's|^|usr/|') \
     <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort) || {
  echo "the package's files differ from the expected list (< expected, > packaged)" >&2
  exit 1
}
section=$(dpkg-deb -f "$deb" Section)
[ "$section" = games ] || { echo "the package is in section $section, not games" >&2; exit 1; }

# The package names in Depends, alternatives and versions aside.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
depended=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/ //g' | sort -u)
for wanted in timgm6mb-soundfont sf2-soundfont-gm fonts-wine fonts-liberation2; do
  grep -qx "$wanted" <<<"$depended" || { echo "the package does not depend on $wanted" >&2; exit 1; }
done

root=$scratch/root
dpkg -x "$deb" "$root"
prog=$root/usr/games/quadrillo

# Every library named in the program, whether linked or opened by name when it
# is first needed, must come from a package the .deb depends on.
libraries=$(strings -a "$prog" | grep -E '^lib[[:alnum:]_+.-]*\.so(\.[0-9]+)*$' | sort -u)
grep -qx 'libSDL2_mixer-2.0.so.0' <<<"$libraries" || {
  echo "the program names no mixer library; is it still the one the sound opens?" >&2
  exit 1
}
for lib in $libraries; do
  owners=$(dpkg -S "*/$lib" 2>/dev/null | grep -v '^diversion' | cut -d: -f1 | sort -u) || true
  [ -n "$owners" ] || { echo "no installed package ships $lib" >&2; exit 1; }
  grep -qxF -f <(echo "$owners") <<<"$depended" || {
    echo "the program opens $lib from $(echo $owners), which the package does not depend on" >&2
    exit 1
  }
done

invert_sheet "$root/usr/share/games/quadrillo/b2.bmp"
shows_board_from "$prog" "$root/usr/share/games/quadrillo/b2.bmp" \
  "$root"/usr/share/applications/*.desktop
echo ".deb passed"
