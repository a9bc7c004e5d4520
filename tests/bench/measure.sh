# Sourced by the measuring scripts: how often a process's threads wake.
# A thread's wake-ups are its voluntary and forced context switches.

# "tid name switches" for every thread of process $1.
switches() {
  for t in /proc/"$1"/task/*; do
    awk -v tid="${t##*/}" '/^Name:/ {name = $2} /ctxt_switches/ {n += $2}
      END {if (name != "") print tid, name, n}' "$t/status" 2>/dev/null || true
  done
}

# Wake-ups a second per thread name between the snapshots in files $1 and $2
# taken $3 seconds apart (threads of one name added up), then the total.
wakeups() {
  awk -v secs="$3" 'NR == FNR {before[$1] = $3; next}
    {d = $3 - ($1 in before ? before[$1] : 0); n[$2] += d; all += d}
    END {for (k in n) printf " %s=%.1f", k, n[k] / secs; printf "  total=%.1f", all / secs}' "$1" "$2"
}

# Starts an X server of our own and exports DISPLAY; the caller kills $xvfb.
source "$(dirname "${BASH_SOURCE[0]}")/../support/xserver.sh"
start_display() {
  xvfb_start && xvfb=$XVFB_PID
}

# Starts program $1 with a fresh HOME whose settings hold the lines $2 (e.g.
# 'common\mode=3'); English is chosen, so no language dialog opens. Sets pid
# and home; returns once the window is on screen.
start_game() {
  home=$(mktemp -d)
  scratch_home "$home" 'common\tongue=0' "$(printf '%b' "$2")"
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run QT_QPA_PLATFORM=xcb \
    "$1" >/dev/null 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --name '^Quadrillo V' >/dev/null 2>&1
}

stop_game() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$home"
}

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
