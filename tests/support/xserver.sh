# shellcheck shell=bash
# Helpers for the scripts that run the real program on a virtual X server.
# Source this file; it needs Xvfb and ImageMagick.

# Runs COMMAND... every tenth of a second until it succeeds; fails once SECS
# seconds have passed without success. Usage: poll SECS COMMAND...
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Succeeds when process PID has ended.
ended() { ! kill -0 "$1" 2>/dev/null; }

# Starts a virtual X server and points DISPLAY at it. The server picks its
# display number itself (-displayfd): it takes the first free one under its own
# lock and writes it out once it accepts connections. Scripts starting at the
# same moment thus never race for one number, as they do when each first looks
# for a free one (xvfb-run -a), and no guess of the server's start-up time is
# needed. The server keeps what a script set on its root window (-noreset)
# after the script's last client has gone. Sets XVFB_PID; xvfb_stop ends the
# server.
# Usage: xvfb_start [SCREEN]   (default 1024x768x24)
xvfb_start() {
  local number=""
  exec {XVFB_FD}< <(exec Xvfb -displayfd 1 -noreset -screen 0 "${1:-1024x768x24}" -nolisten tcp 2>/dev/null)
  XVFB_PID=$!
  if ! read -r -t 30 -u "$XVFB_FD" number || [ -z "$number" ]; then
    echo "the virtual X server did not start" >&2
    return 1
  fi
  export DISPLAY=:$number
}

# Ends the server xvfb_start started, if any, and waits until its lock is gone.
xvfb_stop() {
  [ -n "${XVFB_PID:-}" ] || return 0
  kill "$XVFB_PID" 2>/dev/null || true
  poll 10 ended "$XVFB_PID" || kill -9 "$XVFB_PID" 2>/dev/null || true
  exec {XVFB_FD}<&-
  XVFB_PID=
}

# Makes DIR a new player's home: its config and runtime folders, and a settings
# file holding the lines given, e.g. 'common\mode=1'.
# Usage: scratch_home DIR [LINE...]
scratch_home() {
  local home=$1
  shift
  mkdir -p "$home/.config/WobblixGames" "$home/run"
  chmod 700 "$home/run"
  { echo '[V1]'; printf '%s\n' "$@"; } >"$home/.config/WobblixGames/Quadrillo.ini"
}

# Prints the colour of pixel X,Y of an image file as R,G,B.
# Usage: pixel FILE X Y
pixel() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 \
    -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

# Takes a screenshot into SHOT and tells whether the board shows SHEET's pixels
# at a few spots, as the ZERU board does; sets mismatch to what differs. Without
# a window manager the window stands at its first-start place, 307,271, and the
# board 33 pixels below. Usage: board_shows_sheet SHOT SHEET
board_shows_sheet() {
  local shot=$1 sheet=$2 spot want got
  import -window root "$shot"
  for spot in "5 5" "480 320" "60 150"; do
    set -- $spot
    want=$(pixel "$sheet" "$1" "$2")
    got=$(pixel "$shot" $((307 + $1)) $((304 + $2)))
    if [ "$want" != "$got" ]; then
      mismatch="board pixel ($1,$2) is $got, the sheet has $want"
      return 1
    fi
  done
}
