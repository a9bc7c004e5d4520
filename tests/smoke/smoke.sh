#!/usr/bin/env bash
# Starts the real program under Xvfb as a player would: the window must show
# the ZERU board from its sheet, change the well when a group is clicked, and
# close through the exit button and its question, writing the settings.
set -euo pipefail
prog=$1
dir=$(cd "$(dirname "$prog")" && pwd)
sheet=$dir/b2.bmp
source "$(dirname "$0")/../support/xserver.sh"
work=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/.config XDG_RUNTIME_DIR=$work/run
scratch_home "$work" 'common\tongue=0' 'common\mode=1' 'common\sound=0'
ini=$XDG_CONFIG_HOME/WobblixGames/Quadrillo.ini
unset QT_QPA_PLATFORM
xvfb_start

"$prog" >"$work/out.log" 2>&1 &
pid=$!
fail() { echo "smoke: $*" >&2; cat "$work/out.log" >&2; kill $pid 2>/dev/null || true; exit 1; }
# Without a window manager the window stands at its first-start position
# 307,271; the board starts 33 pixels below it, the well 90,23 into the board.
win_x=307 win_y=271
well_x=$((win_x + 90)) well_y=$((win_y + 33 + 23))

windows() { xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l; }
splash_gone() { [ "$(windows)" -le 1 ]; }
shot() { import -window root "$work/shot.png"; }
well() { convert "$work/shot.png" -crop "256x288+$well_x+$well_y" +repage "$1"; }
well_changed() {
  shot
  well "$work/well1.png"
  local diff
  diff=$(compare -metric AE "$work/well0.png" "$work/well1.png" null: 2>&1 || true)
  [ "${diff%% *}" != "0" ]
}

timeout 60 xdotool search --sync --onlyvisible --name 'Quadrillo V1.2' >/dev/null || fail "no window"
# The splash of the first showing goes by itself within three seconds.
poll 20 splash_gone || fail "the splash stayed"
mismatch="no screenshot"
poll 20 board_shows_sheet "$work/shot.png" "$sheet" || fail "$mismatch"

# A click on a brick of a group changes the well. The 8 x 9 bricks, each
# averaged to one pixel, show which neighbours are equal: click the first brick
# that has an equal neighbour to its right or below.
well "$work/well0.png"
mapfile -t bricks < <(convert "$work/well0.png" -scale '8x9!' -depth 8 txt:- |
                        awk 'NR > 1 {print $3}')
[ ${#bricks[@]} -eq 72 ] || fail "the well has ${#bricks[@]} bricks, not 72"
target=""
for i in $(seq 0 71); do
  col=$((i % 8))
  if { [ $col -lt 7 ] && [ "${bricks[i]}" = "${bricks[i + 1]}" ]; } ||
     { [ $i -lt 64 ] && [ "${bricks[i]}" = "${bricks[i + 8]}" ]; }; then
    target=$i
    break
  fi
done
[ -n "$target" ] || fail "no two equal bricks side by side in the well"
xdotool mousemove $((well_x + 32 * (target % 8) + 16)) $((well_y + 32 * (target / 8) + 16)) click 1
poll 10 well_changed || fail "a click on brick $target of a group left the well as it was"
echo "the well changed after a click on brick $target of a group"

main=$(xdotool search --onlyvisible --name 'Quadrillo V1.2' | head -1)
xdotool mousemove $((win_x + 148 + 12)) $((win_y + 4 + 12)) click 1   # exit button
# The end question is the program's second visible window.
question=""
question_open() {
  question=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -vx "$main" | head -1 || true)
  [ -n "$question" ]
}
poll 10 question_open || fail "the exit button opened no question"
eval "$(xdotool getwindowgeometry --shell "$question")"
xdotool mousemove $((X + 92 + 35)) $((Y + 88 + 13)) click 1   # its "Yes"
poll 10 ended $pid || fail "still running after the end question was answered"
wait $pid || fail "exit status $?"

grep -q 'mode=1' "$ini" || { echo "smoke: settings not written" >&2; cat "$ini" >&2; exit 1; }
grep -q 'MainForm=' "$ini" || { echo "smoke: window position not written" >&2; exit 1; }
echo "1 passed, 0 failed"
