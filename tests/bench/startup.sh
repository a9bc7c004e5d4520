#!/usr/bin/env bash
# Measures the real program under Xvfb with a fresh HOME, over 5 runs:
# launch to first painted board, resident memory 3 s later, CPU while idle.
# Usage: tests/bench/startup.sh [program]   (default: build/release/bin/quadrillo)
# MUSIC=off starts with the music switched off (a fresh HOME has it on);
# IDLE=seconds sets the span of the CPU measurement.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
prog=${1:-$root/build/release/bin/quadrillo}
runs=${RUNS:-5}
idle=${IDLE:-10}
disp=:$((90 + RANDOM % 100))
Xvfb "$disp" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
hz=$(getconf CLK_TCK)
paint=(); rss=(); cpu=()
for i in $(seq "$runs"); do
  home=$(mktemp -d)
  if [ "${MUSIC:-on}" = off ]; then
    mkdir -p "$home/.config/WobblixGames"
    printf '[V1]\ncommon\\music=0\n' >"$home/.config/WobblixGames/Quadrillo.ini"
  fi
  out=$(mktemp)
  start=$(date +%s%N)
  HOME=$home XDG_CONFIG_HOME=$home/.config DISPLAY=$disp QDRO_STARTUP_TRACE=1 "$prog" >"$out" 2>/dev/null &
  pid=$!
  for _ in $(seq 200); do grep -q first-paint-ns "$out" && break; sleep 0.05; done
  painted=$(awk '/first-paint-ns/ {print $2}' "$out")
  paint+=( $(( (painted - start) / 1000000 )) )
  sleep 3
  rss+=( $(awk '/VmRSS/ {print $2}' /proc/$pid/status) )
  t0=$(awk '{print $14 + $15}' /proc/$pid/stat)
  sleep "$idle"
  t1=$(awk '{print $14 + $15}' /proc/$pid/stat)
  cpu+=( $(awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$idle" 'BEGIN {printf "%.2f", 100 * d / hz / s}') )
  kill $pid; wait $pid 2>/dev/null || true
  rm -rf "$home" "$out"
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "runs: $runs"
echo "first paint ms: ${paint[*]}  median $(median "${paint[@]}")"
echo "RSS KiB after 3 s: ${rss[*]}  median $(median "${rss[@]}") ($(( $(median "${rss[@]}") / 1024 )) MiB)"
echo "idle CPU % of one core over $idle s: ${cpu[*]}  median $(median "${cpu[@]}")"
