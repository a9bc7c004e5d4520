#!/usr/bin/env bash
# The real program's command line and window size as a desktop sees them:
# questions answered without a display, a misuse refused before any window,
# --game starting with that game as if its button had been pressed last, and a
# window scaled by the desktop's text size rounded to the nearest whole factor.
set -euo pipefail
prog=$1
source "$(dirname "$0")/../support/xserver.sh"
work=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/.config XDG_RUNTIME_DIR=$work/run
scratch_home "$work" 'common\tongue=0' 'common\mode=1' 'common\sound=0' 'common\music=0'
ini=$XDG_CONFIG_HOME/WobblixGames/Quadrillo.ini
unset QT_QPA_PLATFORM
fail() { echo "cmdline: $*" >&2; exit 1; }

# No display at all: the answers must not need one.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prog" --help) || fail "--help failed with status $?"
grep -q -- '--game GAME' <<<"$out" || fail "--help printed: $out"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prog" --version) || fail "--version failed"
[ "$out" = "Quadrillo 1.2" ] || fail "--version printed: $out"

xvfb_start 1280x1024x24
fail() { echo "cmdline: $*" >&2; cat "$work/out.log" >&2 2>/dev/null || true; exit 1; }
window_of() {
  timeout 90 xdotool search --sync --onlyvisible --pid "$1" --name 'Quadrillo V1.2' | head -1
}
shown_count() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }
splash_up() { [ "$(shown_count "$1")" -ge 2 ]; }
splash_gone() { [ "$(shown_count "$1")" -le 1 ]; }
other_window() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -vx "$2" | head -1; }
question_up() { [ -n "$(other_window "$1" "$2")" ]; }

status=0
"$prog" --bogus >"$work/out.log" 2>"$work/err.log" || status=$?
[ $status -eq 2 ] || fail "--bogus ended with status $status, not 2"
[ "$(head -1 "$work/err.log")" = "quadrillo: unknown option '--bogus'" ] || fail "$(cat "$work/err.log")"
[ ! -s "$work/out.log" ] || fail "--bogus printed to standard output"

# The desktop's text size is the X resource Xft.dpi; 96 is 100 %.
for case in "120 500x366" "144 1000x732" "168 1000x732" "192 1000x732"; do
  set -- $case
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$1"
  "$prog" >"$work/out.log" 2>&1 &
  pid=$!
  wid=$(window_of $pid) || fail "no window at $1 dpi"
  size=$(xwininfo -id "$wid" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
  kill $pid; wait $pid || true
  [ "$size" = "$2" ] || fail "at $1 dpi the window is $size, not $2"
  echo "$1 dpi: $size"
done

xprop -root -remove RESOURCE_MANAGER
"$prog" --game ruvuv >"$work/out.log" 2>&1 &
pid=$!
main=$(window_of $pid) || fail "no window with --game ruvuv"
# The splash of the first showing comes and goes by itself within three
# seconds; the exit question must not be mistaken for it.
poll 10 splash_up $pid || fail "no splash came"
poll 10 splash_gone $pid || fail "the splash stayed"
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 148 + 12)) $((Y + 4 + 12)) click 1   # exit button
poll 10 question_up $pid "$main" || fail "the exit button opened no question"
question=$(other_window $pid "$main")
eval "$(xdotool getwindowgeometry --shell "$question")"
xdotool mousemove $((X + 92 + 35)) $((Y + 88 + 13)) click 1   # its "Yes"
poll 5 ended $pid || fail "still running after the end question was answered"
wait $pid || fail "exit status $?"

# The game chosen on the command line is the one the next start shows.
grep -qxF 'common\mode=2' "$ini" || { echo "cmdline: --game ruvuv was not stored" >&2; cat "$ini" >&2; exit 1; }
echo "command line and scaling passed"
