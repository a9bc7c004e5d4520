#!/usr/bin/env bash
# Installed size of the Debian packages the program needs at run time. The
# libraries are those the running program has mapped once its window is up and
# its sound has started, and no new one has come for a second (so plug-ins
# loaded on demand count too); the packages owning them are closed over Depends
# and PreDepends, and the soundfont the music plays with is added.
# Usage: tests/bench/closure.sh [program]   (default: build/release/bin/quadrillo)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
prog=${1:-$root/build/release/bin/quadrillo}
source "$root/tests/support/xserver.sh"
home=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$home"' EXIT
xvfb_start
HOME=$home XDG_CONFIG_HOME=$home/.config "$prog" >/dev/null 2>&1 &
pid=$!
mapped() { awk '$6 ~ /\.so/ {print $6}' /proc/$pid/maps | sort -u; }
timeout 60 xdotool search --sync --onlyvisible --pid $pid >/dev/null
poll 30 grep -q libSDL2_mixer /proc/$pid/maps ||
  echo "closure: the sound did not start within 30 s; its plug-ins may be missing" >&2
libs=$(mapped)
same=0
deadline=$((SECONDS + 30))
while [ $same -lt 10 ] && [ $SECONDS -lt $deadline ]; do
  sleep 0.1
  now=$(mapped)
  if [ "$now" = "$libs" ]; then same=$((same + 1)); else libs=$now same=0; fi
done
kill $pid; wait $pid 2>/dev/null || true

# With the merged /usr, dpkg may know a library under /lib rather than /usr/lib.
owner() { dpkg -S "$1" 2>/dev/null || dpkg -S "${1#/usr}" 2>/dev/null || echo "unowned: $1" >&2; }
seeds=$(for lib in $libs; do owner "$lib"; done | cut -d: -f1 | sort -u)
if grep -q libSDL2_mixer <<<"$libs"; then seeds="$seeds timgm6mb-soundfont"; fi
closure=$(apt-cache depends --recurse --installed --no-recommends --no-suggests \
            --no-conflicts --no-breaks --no-replaces --no-enhances $seeds 2>/dev/null |
          grep -v '^ ' | sort -u)
total=0
count=0
for p in $closure; do
  kib=$(dpkg-query -W -f='${Installed-Size}' "$p" 2>/dev/null || true)
  [ -n "$kib" ] || continue
  total=$((total + kib))
  count=$((count + 1))
done
echo "libraries mapped: $(wc -w <<<"$libs"), owning packages: $(wc -w <<<"$seeds")"
echo "package closure: $count packages, $total KiB ($((total / 1024)) MiB) installed"
