#!/usr/bin/env bash
# Soak run: the real program under Xvfb takes random clicks (any button, on the
# board and the toolbar) and keys for a given number of minutes, with every
# dialog that opens answered by Return or Escape. Every 10 s it reports the
# program's resident memory, the sanitizer findings so far, how often the
# program died, and how often each of its threads woke per second over those
# 10 s (voluntary and forced context switches, threads of one name added up);
# a program that closed through its own question is started again. Every
# minute the input rests for 10 s and the wake-ups of that span are reported
# on their own: then only the program's timer and music should wake it. Exits
# non-zero when anything was found or the program died.
#
#   tests/soak.sh [MINUTES] [PROGRAM]      (defaults: 10, build/asan/bin/quadrillo)
# MUSIC=on starts with the music on; with no sound card, let it really play
# through SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-10}
[[ $minutes =~ ^[0-9]+$ ]] || { echo "soak: MINUTES is a whole number" >&2; exit 2; }
prog=$(realpath "${2:-$root/build/asan/bin/quadrillo}")
[ -x "$prog" ] || { echo "soak: no program at $prog" >&2; exit 2; }
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "soak: $tool is missing (bash scripts/deps.sh)" >&2; exit 2; }
done

source "$root/tests/support/xserver.sh"
work=$(mktemp -d)
export HOME=$work XDG_CONFIG_HOME=$work/.config XDG_RUNTIME_DIR=$work/run
music=$([ "${MUSIC:-off}" = on ] && echo 1 || echo 0)
scratch_home "$work" 'common\tongue=0' 'common\mode=1' 'common\sound=0' "common\\music=$music"
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp}
export QT_QPA_PLATFORM=xcb
log=$work/program.log

# A display of our own.
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT
xvfb_start || exit 2

starts=0 deaths=0 closes=0
start_program() {
  "$prog" >>"$log" 2>&1 &
  pid=$!
  starts=$((starts + 1))
  xdotool search --sync --onlyvisible --name 'Quadrillo V' >/dev/null 2>&1 || true
}
findings() { grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log" 2>/dev/null || true; }
rss() { awk '/^VmRSS/ {print $2 " kB"}' "/proc/$1/status" 2>/dev/null || echo "-"; }
source "$root/tests/bench/measure.sh"
keys=(Left Right Up Down KP_1 KP_2 KP_3 KP_4 KP_6 KP_7 KP_8 KP_9 Return Escape space Tab a 1)
start_program
end=$((SECONDS + minutes * 60))
next_report=$((SECONDS + 10)) next_rest=$((SECONDS + 60))
switches "$pid" >"$work/switches.before"
while [ $SECONDS -lt $end ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    if wait "$pid"; then closes=$((closes + 1)); else deaths=$((deaths + 1)); fi
    start_program
  fi
  # The window stands at its stored or first-start place; with no window
  # manager it can be read back from the X server.
  main=$(xdotool search --onlyvisible --name '^Quadrillo V' 2>/dev/null | head -1 || true)
  case $((RANDOM % 10)) in
    0 | 1 | 2 | 3 | 4 | 5)
      if [ -n "$main" ]; then
        x=$((RANDOM % 500)) y=$((RANDOM % 366))
        # Not the maker's button: it would start a web browser.
        if [ $x -ge 466 ] && [ $y -lt 33 ]; then x=$((RANDOM % 460)); fi
        xdotool mousemove --window "$main" $x $y click $((1 + RANDOM % 3)) 2>/dev/null || true
      fi
      ;;
    6 | 7) xdotool key "${keys[$((RANDOM % ${#keys[@]}))]}" 2>/dev/null || true ;;
    *) xdotool key "$([ $((RANDOM % 2)) = 0 ] && echo Return || echo Escape)" 2>/dev/null || true ;;
  esac
  sleep 0.0$((RANDOM % 5))
  if [ $SECONDS -ge $next_rest ]; then
    # Hands off for 10 s: what wakes the program now is its own doing.
    xdotool key Escape Escape 2>/dev/null || true
    sleep 1
    switches "$pid" >"$work/switches.before"
    sleep 10
    switches "$pid" >"$work/switches.now"
    printf 'soak: %4ds  at rest       wake-ups/s%s\n' "$SECONDS" \
      "$(wakeups "$work/switches.before" "$work/switches.now" 10)"
    mv "$work/switches.now" "$work/switches.before"
    next_rest=$((SECONDS + 60)) next_report=$((SECONDS + 10))
  fi
  if [ $SECONDS -ge $next_report ]; then
    switches "$pid" >"$work/switches.now"
    printf 'soak: %4ds  rss %s  findings %s  deaths %d  closes %d  starts %d  wake-ups/s%s\n' \
      "$SECONDS" "$(rss "$pid")" "$(findings)" $deaths $closes $starts \
      "$(wakeups "$work/switches.before" "$work/switches.now" 10)"
    mv "$work/switches.now" "$work/switches.before"
    next_report=$((SECONDS + 10))
  fi
done
# Close through the exit button and its question, so that the leak check runs.
for _ in 1 2 3; do
  kill -0 "$pid" 2>/dev/null || break
  xdotool key Escape Escape 2>/dev/null || true
  main=$(xdotool search --onlyvisible --name '^Quadrillo V' 2>/dev/null | head -1 || true)
  # A help window left open may lie over the exit button: with no window
  # manager, only raising the main window brings the button back on top.
  [ -n "$main" ] && xdotool windowraise "$main" mousemove --window "$main" 160 16 click 1 2>/dev/null || true
  sleep 0.5
  xdotool key Return 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null && sleep 0.1; done
done
if kill -0 "$pid" 2>/dev/null; then
  echo "soak: the program did not close through its question" >&2
  deaths=$((deaths + 1))
  kill "$pid" 2>/dev/null || true
fi
wait "$pid" 2>/dev/null || true
pid=
found=$(findings)
echo "soak: $minutes min, $starts starts, $closes closes through the question, $deaths deaths, $found sanitizer findings"
if [ "$found" != 0 ] || [ $deaths != 0 ]; then
  grep -E -A30 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log" | head -120 >&2 || true
  exit 1
fi
