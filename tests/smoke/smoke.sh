#!/usr/bin/env bash
# Starts the real program under Xvfb as a player would: the window must show
# the ZERU board from its sheet, change the well when a group is clicked, and
# close through the exit button and its question, writing the settings.
set -euo pipefail
prog=$1
dir=$(cd "$(dirname "$prog")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/.config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/WobblixGames" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
ini=$XDG_CONFIG_HOME/WobblixGames/Quadrillo.ini
printf '[V1]\ncommon\\tongue=0\ncommon\\mode=1\ncommon\\sound=0\n' >"$ini"
unset QT_QPA_PLATFORM

cat >"$work/session.sh" <<'INNER'
set -euo pipefail
prog=$1; work=$2; sheet=$3
"$prog" >"$work/out.log" 2>&1 &
pid=$!
fail() { echo "smoke: $*" >&2; cat "$work/out.log" >&2; kill $pid 2>/dev/null || true; exit 1; }
xdotool search --sync --onlyvisible --name 'Quadrillo V1.2' >/dev/null || fail "no window"
# The splash of the first showing goes by itself within three seconds.
for _ in $(seq 60); do
  [ "$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l)" -le 1 ] && break
  sleep 0.1
done
sleep 0.5
pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:; }
import -window root "$work/shot.png"
# Without a window manager the window stands at its first-start position 307,271;
# the board starts 33 pixels below it.
for spot in "5 5" "480 320" "60 150"; do
  set -- $spot
  want=$(pixel "$sheet" "$1" "$2")
  got=$(pixel "$work/shot.png" $((307 + $1)) $((304 + $2)))
  [ "$want" = "$got" ] || fail "board pixel ($1,$2) is $got, sheet has $want"
done
# A click on a brick of a group changes the well; a lone brick does not, so
# try the bottom row from the left until one click has changed the picture.
well="256x288+$((307 + 90))+$((304 + 23))"
convert "$work/shot.png" -crop "$well" "$work/well0.png"
changed=0
for col in 0 1 2 3 4 5 6 7; do
  xdotool mousemove $((307 + 90 + 32 * col + 16)) $((304 + 23 + 8 * 32 + 16)) click 1
  sleep 1
  import -window root "$work/shot2.png"
  convert "$work/shot2.png" -crop "$well" "$work/well1.png"
  diff=$(compare -metric AE "$work/well0.png" "$work/well1.png" null: 2>&1 || true)
  if [ "${diff%% *}" != "0" ]; then changed=1; break; fi
done
[ $changed = 1 ] || fail "no click on the bottom row changed the well"
echo "the well changed after a click in column $((col + 1))"
main=$(xdotool search --onlyvisible --name 'Quadrillo V1.2' | head -1)
xdotool mousemove $((307 + 148 + 12)) $((271 + 4 + 12)) click 1   # exit button
# The end question is the program's second visible window.
question=""
for _ in $(seq 100); do
  question=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -vx "$main" | head -1 || true)
  [ -n "$question" ] && break
  sleep 0.1
done
[ -n "$question" ] || fail "the exit button opened no question"
eval "$(xdotool getwindowgeometry --shell "$question")"
xdotool mousemove $((X + 92 + 35)) $((Y + 88 + 13)) click 1   # its "Yes"
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "still running after the end question was answered"
wait $pid || fail "exit status $?"
INNER

xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/session.sh" "$prog" "$work" "$dir/b2.bmp"
grep -q 'mode=1' "$ini" || { echo "smoke: settings not written" >&2; cat "$ini" >&2; exit 1; }
grep -q 'MainForm=' "$ini" || { echo "smoke: window position not written" >&2; exit 1; }
echo "1 passed, 0 failed"
