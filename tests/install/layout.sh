#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop and a player
# see there: every file in its place, a launcher and AppStream data that their
# validators accept, icons of the sizes they claim, and a program that runs from
# the prefix on its installed data.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/a/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
diff <(expected_files "$build" bin share/quadrillo) \
     <(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) || {
  echo "the installed files differ from the expected list (< expected, > installed)" >&2
  exit 1
}

desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --explain --no-net "$prefix"/share/metainfo/*.metainfo.xml
meta=$(cat "$prefix"/share/metainfo/*.metainfo.xml)
for wanted in '<content_rating type="oars-1.1"' '<screenshot type="default">' '<release version=' \
              '<summary xml:lang="de">' '<p xml:lang="de">' '<launchable type="desktop-id">'; do
  grep -qF "$wanted" <<<"$meta" || { echo "the AppStream data lacks $wanted" >&2; exit 1; }
done
check_icons "$prefix"
# The manual page reads without a warning and describes this layout.
manual=$(man --warnings -l "$prefix/share/man/man6/quadrillo.6.gz" 2>&1)
for wanted in 'prefix/share/quadrillo/' '--game game' '--help' '--version' QT_SCALE_FACTOR \
              XDG_CONFIG_HOME; do
  grep -qF -- "$wanted" <<<"$manual" || { echo "the manual page lacks $wanted" >&2; exit 1; }
done
if grep -q 'warning:' <<<"$manual"; then echo "$manual" >&2; exit 1; fi
check_launcher_actions "$prefix" "$prefix/bin/quadrillo"

# The tree moved after installing still runs: the data is found from the program.
mv "$scratch/a" "$scratch/b"
prefix=$scratch/b/prefix
invert_sheet "$prefix/share/quadrillo/b2.bmp"
shows_board_from "$prefix/bin/quadrillo" "$prefix/share/quadrillo/b2.bmp" \
  "$prefix"/share/applications/*.desktop
echo "installed layout passed"
