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
diff <(expected_files "$build") \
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
man --warnings -l "$prefix/share/man/man6/quadrillo.6" >/dev/null

# The tree moved after installing still runs: the data is found from the program.
mv "$scratch/a" "$scratch/b"
prefix=$scratch/b/prefix
invert_sheet "$prefix/share/quadrillo/b2.bmp"
shows_board_from "$prefix/bin/quadrillo" "$prefix/share/quadrillo/b2.bmp"
echo "installed layout passed"
