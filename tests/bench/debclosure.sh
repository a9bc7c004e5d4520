#!/usr/bin/env bash
# What a player downloads and installs: for each argument (a .deb file or the
# name of a Debian package) the package's own installed size and the packages
# apt would install for it on a system that has nothing yet (the package itself
# included), with and without recommended packages, and their summed installed size.
# Usage: tests/bench/debclosure.sh build/release/package/quadrillo_*.deb [package ...]
set -euo pipefail
empty=$(mktemp)
trap 'rm -f "$empty"' EXIT

# Prints "count KiB" of the packages apt-get would install.
closure() {
  apt-get -s -o Dir::State::status="$empty" "$@" 2>/dev/null |
    awk '/^Inst / {print $2 "=" substr($3, 2)}' |
    xargs -r apt-cache show 2>/dev/null |
    awk '/^Package:/ {n++} /^Installed-Size:/ {kib += $2} END {print n + 0, kib + 0}'
}

for arg in "$@"; do
  if [ -f "$arg" ]; then
    own=$(dpkg-deb -f "$arg" Installed-Size)
    pkgarg=$(realpath "$arg")
    name=$(dpkg-deb -f "$arg" Package)
  else
    own=$(apt-cache show --no-all-versions "$arg" | awk '/^Installed-Size:/ {print $2}')
    pkgarg=$arg
    name=$arg
  fi
  read -r n kib < <(closure install --no-install-recommends "$pkgarg")
  read -r nr kibr < <(closure install "$pkgarg")
  if [ -f "$arg" ]; then  # a local package is not in apt's lists; count it here
    n=$((n + 1)); nr=$((nr + 1)); kib=$((kib + own)); kibr=$((kibr + own))
  fi
  printf '%s: own %d KiB; depends closure %d packages, %d MiB; ' "$name" "$own" "$n" $((kib / 1024))
  printf 'with recommends %d packages, %d MiB\n' "$nr" $((kibr / 1024))
done
