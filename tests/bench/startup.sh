#!/usr/bin/env bash
# Measures the real program under Xvfb with a fresh HOME, over RUNS runs (5):
# launch to first painted board, resident memory 3 s later, CPU over 10 s idle.
# Beside each run of the program, alternating with it, a bare Qt window of the
# same size (bench_barewindow) is started and timed the same way; the ratio of
# the medians says how much the game's own start adds to Qt's.
# Usage: tests/bench/startup.sh [program [bare window]]
#   (default: build/release/bin/quadrillo and bench_barewindow beside it)
# MUSIC=off starts the game with the music switched off (a fresh HOME has it
# on); IDLE_SECONDS sets the span of the CPU measurement and RSS_SECONDS the
# wait before the memory is read. With both near 0 a hundred runs take a few
# minutes, but each program is then ended while its sound is still starting,
# which gives higher ratios than the full waits.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
prog=${1:-$root/build/release/bin/quadrillo}
bare=${2:-$(dirname "$prog")/bench_barewindow}
runs=${RUNS:-5}
[ -x "$prog" ] || { echo "startup.sh: no program at $prog" >&2; exit 2; }
source "$root/tests/support/xserver.sh"
trap xvfb_stop EXIT
xvfb_start
hz=$(getconf CLK_TCK)

# Starts $1 with a fresh HOME; sets painted_ms (launch to first paint) and pid.
start() {
  home=$(mktemp -d)
  if [ "${MUSIC:-on}" = off ]; then
    mkdir -p "$home/.config/WobblixGames"
    printf '[V1]\ncommon\\music=0\n' >"$home/.config/WobblixGames/Quadrillo.ini"
  fi
  out=$(mktemp -u)
  mkfifo "$out"
  local t0=${EPOCHREALTIME/./}
  HOME=$home XDG_CONFIG_HOME=$home/.config QDRO_STARTUP_TRACE=1 "$1" >"$out" 2>"$out.err" &
  pid=$!
  # The report comes through a pipe: waiting for it costs no CPU, which
  # polling a file would take from the program being timed.
  exec {report}<"$out"
  local line=""
  read -r -t 5 line <&"$report" || true
  painted_ms=$(awk -v ns="${line#first-paint-ns }" -v t0="$t0" 'BEGIN {printf "%.1f", (ns / 1000 - t0) / 1000}')
}
stop() {
  kill "$pid" 2>/dev/null || cat "$out.err" >&2
  wait "$pid" 2>/dev/null || true
  exec {report}<&-
  rm -rf "$home" "$out" "$out.err"
}

paint=(); barepaint=(); rss=(); cpu=()
for i in $(seq "$runs"); do
  if [ -x "$bare" ]; then
    start "$bare"; barepaint+=( "$painted_ms" ); sleep 0.5; stop
  fi
  start "$prog"
  paint+=( "$painted_ms" )
  sleep "${RSS_SECONDS:-3}"
  rss+=( $(awk '/VmRSS/ {print $2}' /proc/$pid/status) )
  t0=$(awk '{print $14 + $15}' /proc/$pid/stat)
  sleep "${IDLE_SECONDS:-10}"
  t1=$(awk '{print $14 + $15}' /proc/$pid/stat)
  cpu+=( $(awk -v d=$((t1 - t0)) -v hz="$hz" -v s="${IDLE_SECONDS:-10}" 'BEGIN {printf "%.2f", 100 * d / hz / s}') )
  stop
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "runs: $runs"
echo "first paint ms: ${paint[*]}  median $(median "${paint[@]}")"
if [ ${#barepaint[@]} -gt 0 ]; then
  echo "bare window first paint ms: ${barepaint[*]}  median $(median "${barepaint[@]}")"
  awk -v g="$(median "${paint[@]}")" -v b="$(median "${barepaint[@]}")" \
    'BEGIN {printf "ratio game / bare window: %.2f\n", g / b}'
fi
echo "RSS KiB after ${RSS_SECONDS:-3} s: ${rss[*]}  median $(median "${rss[@]}") ($(( $(median "${rss[@]}") / 1024 )) MiB)"
echo "idle CPU % of one core over ${IDLE_SECONDS:-10} s: ${cpu[*]}  median $(median "${cpu[@]}")"
