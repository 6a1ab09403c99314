# Sourced by the tests of the real program, whose first argument is the program. It gives them a display, a folder and
# a mouse. The machine may be any speed, so nothing sleeps and hopes: `await` polls for what should happen.

set -euo pipefail

program=$(realpath "$1")
folder=$(mktemp -d)
save=$folder/rooks-stand/prefs.json
log=$folder/log
# The display's size. A test may set it before it sources this.
width=${width:-640}
height=${height:-360}
# What the game is started with; a test may change them.
options=(--size ${width}x$height)
patience=${PATIENCE:-300}
# The ids of the game and of any other processes in the background.
game=
helpers=

export XDG_DATA_HOME=$folder XDG_CONFIG_HOME=$folder SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# Several of these run at once, and a small picture gains nothing from the software driver's threads.
export LP_NUM_THREADS=0

clean_up() {
  kill -KILL $game $helpers 2>/dev/null || true
  kill "$server"
  wait 2>/dev/null
  rm -rf "$folder"
}

fail() {
  echo "FAILED: $*"
  tail -n 30 "$log"
  exit 1
}

# await DESCRIPTION COMMAND...: runs the command until it succeeds.
await() {
  local description=$1 deadline=$((SECONDS + patience))
  shift
  until "$@"; do
    [ -z "$game" ] || kill -0 "$game" 2>/dev/null || "$@" || fail "the game ended before $description"
    [ $SECONDS -lt $deadline ] || fail "gave up waiting until $description"
    sleep 0.1
  done
}

# Arguments go before the program, to run it.
launch() {
  : >"$log"
  "$@" "$program" "${options[@]}" >>"$log" 2>&1 &
  game=$!
}

logged() { grep -qF -- "$1" "$log"; }

# Asks the game to close, as a window manager or the desktop's log-out would.
close() {
  kill -TERM "$game"
  wait "$game" || fail "the game ended with status $?"
  game=
  ! logged "[critical]" || fail "the game had a fault"
}

kill_dead() {
  kill -KILL "$game"
  wait "$game" 2>/dev/null || true
  game=
}

# A save that opens on the map, with no hints to come and gold to spend.
start_from_map() {
  rm -rf "$(dirname "$save")"
  mkdir "$(dirname "$save")"
  echo '{"int": {"IS_PASS_INTRO": 1, "TUT_CHAIN_INDEX": 9, "IS_FIRST_TIME_OPEN_STAGE_1": 1, "GOLD_KEY": 100000}}' >"$save"
}

# Points run over 1920 x 1080, as in play scripts.
point() { xdotool mousemove $(($1 * width / 1920)) $(($2 * height / 1080)); }
tap() { point "$1" "$2" && xdotool click 1; }

# Starts a window manager on the display, and waits until it runs.
manage_windows() {
  XDG_CACHE_HOME=$folder openbox --startup "touch $folder/managed" >>"$log" 2>&1 &
  helpers="$helpers $!"
  await "the window manager runs" test -e "$folder/managed"
}

# Whether the save is there and the jq condition holds for it.
saved() { jq --exit-status "$1" "$save" >/dev/null 2>&1; }

# Whether the screen holds as many colours as only the game's art does.
shows_picture() { [ "$(xwd -root -silent | od -An -tx4 -w4 | sort -u | wc -l)" -gt 3000 ]; }

# The colour of the display at a point, as "red green blue".
colour_at() {
  local picture=$folder/picture.xwd header
  xwd -root -silent >"$picture"
  read -r -a header < <(od -An -tu4 --endian=big -N100 -w100 "$picture")
  # The header's length, its colour count, the bits of a pixel and the bytes of a row; pixels are stored blue first.
  local x=$(($1 * width / 1920)) y=$(($2 * height / 1080))
  od -An -tu1 -N3 -j $((header[0] + 12 * header[19] + y * header[12] + x * header[11] / 8)) "$picture" |
    awk '{ print $3, $2, $1 }'
}

# Whether a point above the middle of the screen has the pale colour of a notice's paper.
shows_notice() {
  local red green blue
  read -r red green blue < <(colour_at 960 324)
  ((red > 220 && green > 200 && blue > 140 && blue < red))
}
dismiss() { tap 960 800 && ! shows_notice; }

expect_message() {
  await "the log says \"$1\"" logged "$1"
  await "the notice shows" shows_notice
  await "the notice goes" dismiss
}

touch "$log"
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -nolisten tcp -noreset 3>"$folder/display" 2>>"$log" &
server=$!
trap clean_up EXIT
await "the display is ready" test -s "$folder/display"
DISPLAY=:$(cat "$folder/display")
export DISPLAY
