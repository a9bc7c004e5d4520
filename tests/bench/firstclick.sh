#!/usr/bin/env bash
# The first board click with sound on against sound off, under Xvfb: ZIDAV
# with the music off, the program started with a fresh HOME and left alone
# for WAIT seconds (4: the splash has closed), then one press on the middle
# plate; bench_clickwatch times it from the press to the first changed pixel
# of the board. RUNS runs (5) of each program and setting, alternating;
# medians side by side.
#   tests/bench/firstclick.sh PROGRAM [PROGRAM ...]
#   (bench_clickwatch is looked for beside the first program, or in CLICKWATCH)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/bench/measure.sh"
[ $# -ge 1 ] || { echo "usage: $0 PROGRAM [PROGRAM ...]" >&2; exit 2; }
watch=${CLICKWATCH:-$(dirname "$1")/bench_clickwatch}
[ -x "$watch" ] || { echo "firstclick.sh: no bench_clickwatch at $watch" >&2; exit 2; }
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk} SDL_DISKAUDIOFILE=${SDL_DISKAUDIOFILE:-/dev/null}
runs=${RUNS:-5}
start_display
trap 'kill $xvfb 2>/dev/null || true' EXIT
declare -A times
for _ in $(seq "$runs"); do
  for prog in "$@"; do
    for sound in 1 0; do
      start_game "$prog" "common\\mode=3\ncommon\\sound=$sound\ncommon\\music=0"
      sleep "${WAIT:-4}"
      ms=$("$watch" 'Quadrillo V' 250 199 | awk '{print $2}') || ms=""
      times["$prog $sound"]+="${ms:-nan} "
      stop_game
    done
  done
done
for prog in "$@"; do
  on=${times["$prog 1"]} off=${times["$prog 0"]}
  # shellcheck disable=SC2086
  printf '%s\n  sound on  ms: %s median %s\n  sound off ms: %s median %s\n' "$prog" "$on" \
    "$(median $on)" "$off" "$(median $off)"
  # shellcheck disable=SC2086
  awk -v a="$(median $on)" -v b="$(median $off)" 'BEGIN {printf "  on / off: %.2f\n", a / b}'
done
