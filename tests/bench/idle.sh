#!/usr/bin/env bash
# How often the real program wakes at rest, under Xvfb: for every game, with
# the music off and on (sound on, no dialog open), the program is started,
# left alone for SETTLE seconds (12: the splash closes after 3 s, an idle
# sound output after 5 s), and its threads' wake-ups are counted over SPAN
# seconds (10). Several programs are measured side by side, one after the
# other for each case.
#   tests/bench/idle.sh PROGRAM [PROGRAM ...]
# The music really plays through SDL's disk driver unless SDL_AUDIODRIVER is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/bench/measure.sh"
[ $# -ge 1 ] || { echo "usage: $0 PROGRAM [PROGRAM ...]" >&2; exit 2; }
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk} SDL_DISKAUDIOFILE=${SDL_DISKAUDIOFILE:-/dev/null}
settle=${SETTLE:-12} span=${SPAN:-10}
start_display
trap 'kill $xvfb 2>/dev/null || true' EXIT
tmp=$(mktemp -d)
games=(DEVAZO ZERU RUVUV ZIDAV)
for mode in 1 2 3 0; do
  for music in 0 1; do
    for prog in "$@"; do
      start_game "$prog" "common\\mode=$mode\ncommon\\sound=1\ncommon\\music=$music"
      sleep "$settle"
      switches "$pid" >"$tmp/a"
      sleep "$span"
      switches "$pid" >"$tmp/b"
      printf '%-6s music %-3s %s:%s\n' "${games[$mode]}" "$([ $music = 1 ] && echo on || echo off)" \
        "$prog" "$(wakeups "$tmp/a" "$tmp/b" "$span")"
      stop_game
    done
  done
done
rm -rf "$tmp"
