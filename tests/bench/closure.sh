#!/usr/bin/env bash
# Installed size of the Debian packages the program needs at run time. The
# libraries are those the running program has mapped 3 s after its start (so
# plug-ins loaded on demand count too); the packages owning them are closed
# over Depends and PreDepends, and the soundfont the music plays with is added.
# Usage: tests/bench/closure.sh [program]   (default: build/release/bin/quadrillo)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
prog=${1:-$root/build/release/bin/quadrillo}
disp=:$((90 + RANDOM % 100))
home=$(mktemp -d)
Xvfb "$disp" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
sleep 1
HOME=$home XDG_CONFIG_HOME=$home/.config DISPLAY=$disp "$prog" >/dev/null 2>&1 &
pid=$!
sleep 3
libs=$(awk '$6 ~ /\.so/ {print $6}' /proc/$pid/maps | sort -u)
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
