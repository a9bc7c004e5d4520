# Helpers for the installation tests: what an installed tree must hold, and a
# start of its program under Xvfb.

# The files (not folders) an installation holds below its prefix, sorted, with
# the program in BINDIR and its data in DATADIR; the help file only when the
# build made one.
expected_files() {
  local build=$1 bindir=$2 datadir=$3
  {
    echo "$bindir/quadrillo"
    echo share/applications/example.wobblixgames.Quadrillo.desktop
    echo share/metainfo/example.wobblixgames.Quadrillo.metainfo.xml
    echo share/man/man6/quadrillo.6.gz
    echo share/doc/quadrillo/copyright
    echo share/doc/quadrillo/changelog.gz
    for size in 16 32 48 64 128 256 512; do
      echo "share/icons/hicolor/${size}x${size}/apps/quadrillo.png"
    done
    # The sheets are the game table's; ctest names the program that lists them.
    for f in $("${QDRO_SHEET_NAMES:?}") \
             01-morning-marimba.mid 02-evening-piano.mid 03-garden-waltz.mid; do
      echo "$datadir/$f"
    done
    [ -f "$build/bin/qdro.chm" ] && echo "$datadir/qdro.chm"
  } | LC_ALL=C sort
}

# Checks every icon is a PNG of the size its folder names.
check_icons() {
  local prefix=$1 png size
  for png in "$prefix"/share/icons/hicolor/*/apps/quadrillo.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    file -b "$png" | grep -q "PNG image data, ${size/x/ x }," || {
      echo "icon $png is not a ${size} PNG: $(file -b "$png")" >&2
      return 1
    }
  done
}

# The launcher offers one action per game the program knows (as its usage lists
# them), each starting the program with that game.
check_launcher_actions() {
  local prefix=$1 prog=$2 desktop games actions
  desktop=$(echo "$prefix"/share/applications/*.desktop)
  games=$("$prog" --help | sed -n 's/^ *--game GAME.*: //p' | sed 's/ or /, /; s/, /\n/g' | sort)
  actions=$(sed -n 's/^Exec=quadrillo --game //p' "$desktop" | sort)
  [ -n "$games" ] && [ "$games" = "$actions" ] || {
    echo "launcher actions for [$actions] but the program has the games [$games]" >&2
    return 1
  }
  [ "$(grep -c '^Name\[de\]=.* spielen$' "$desktop")" -eq "$(wc -l <<<"$games")" ] || {
    echo "not every launcher action has a German name" >&2
    return 1
  }
}

source "$(dirname "${BASH_SOURCE[0]}")/../support/xserver.sh"

# Starts PROGRAM with a fresh home under Xvfb and checks that its window shows the
# ZERU board from SHEET. The caller inverts the installed sheet first, so a match
# proves the program read the installed data, not the build's. The window must
# also carry the X11 class that matches it to LAUNCHER.
shows_board_from() {
  local prog=$1 sheet=$2 launcher=$3 work status=0 mismatch="" wid class
  work=$(mktemp -d)
  scratch_home "$work" 'common\tongue=0' 'common\mode=1' 'common\sound=0'
  xvfb_start || { rm -rf "$work"; return 1; }
  env -u QT_QPA_PLATFORM HOME="$work" XDG_CONFIG_HOME="$work/.config" XDG_RUNTIME_DIR="$work/run" \
    "$prog" >"$work/out.log" 2>&1 &
  local pid=$!
  if ! timeout 90 xdotool search --sync --onlyvisible --name 'Quadrillo V1.2' >/dev/null; then
    echo "the installed program showed no window" >&2
    status=1
  elif ! poll 30 board_shows_sheet "$work/shot.png" "$sheet"; then
    echo "$mismatch" >&2
    status=1
  else
    wid=$(xdotool search --onlyvisible --name 'Quadrillo V1.2' | head -1)
    class=$(xprop -id "$wid" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
    if [ -z "$class" ] || ! grep -qx "StartupWMClass=$class" "$launcher"; then
      echo "the window's class '$class' is not the launcher's StartupWMClass" >&2
      status=1
    fi
  fi
  kill "$pid" 2>/dev/null || true
  poll 10 ended "$pid" || kill -9 "$pid" 2>/dev/null || true
  [ $status -eq 0 ] || cat "$work/out.log" >&2
  xvfb_stop
  rm -rf "$work"
  return $status
}

# Inverts a sheet in place, keeping it a plain 24-bit BMP.
invert_sheet() {
  convert "$1" -negate "BMP3:$1.new" && mv "$1.new" "$1"
}
