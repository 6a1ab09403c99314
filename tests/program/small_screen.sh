#!/bin/bash
# On a small screen under a window manager, the first window fits the room that the desktop leaves, frame and all, and
# keeps the game's shape; a size that is asked for is the size that the window gets. With a second argument, the pictures
# of the screen (xwd) are kept in that folder.
width=1024 height=600
source "$(dirname "$0")/stage.sh"
options=()
pictures=${2:-}

manage_windows
start_from_map

game_window() { xdotool search --name "^Rook's Stand\$" | head -n 1; }

# The game's window, as "width height".
window_size() {
  local id
  id=$(game_window)
  [ -n "$id" ] && xdotool getwindowgeometry --shell "$id" | awk -F= '/^WIDTH/ { w = $2 } /^HEIGHT/ { h = $2 } END { print w, h }'
}

# tap_in_window X Y: a click at a point of the game's window, over 1920 x 1080.
tap_in_window() {
  local id
  id=$(game_window)
  xdotool mousemove --window "$id" $(($1 * game_width / 1920)) $(($2 * game_height / 1080)) click 1
}

# Whether every window on the screen, the game's frame among them, lies wholly on it. The window manager keeps unseen
# windows of a pixel off screen.
all_on_screen() {
  local id
  for id in $(xdotool search --maxdepth 1 --onlyvisible --name ''); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    ((WIDTH * HEIGHT <= 1 || (X >= 0 && Y >= 0 && X + WIDTH <= width && Y + HEIGHT <= height))) || return 1
  done
}

# keep NAME: the screen's picture, if it is asked for.
keep() { [ -z "$pictures" ] || xwd -root -silent >"$pictures/$1.xwd"; }

launch
await "the map shows" logged "Scene MainMenu"
# The window manager may be a moment putting its frame round the window.
await "the window and its frame are on the screen" all_on_screen
read -r game_width game_height < <(window_size)
echo "with no size asked for, the window is ${game_width}x$game_height"
((game_width > width * 9 / 10)) || fail "the window is narrower than it need be: ${game_width}x$game_height"
((game_width * 9 - game_height * 16 <= 16 && game_height * 16 - game_width * 9 <= 16)) ||
  fail "the window lost the game's shape: ${game_width}x$game_height"
# The map opens with a gift, laid out for the window: its button is where it should be.
take_gift() {
  tap_in_window 960 772
  sleep 0.2
  logged "HideNativeAds"
}
await "the map's gift is taken" take_gift
[ -z "$pictures" ] || sleep 1
keep fitted
close

options=(--size 1280x720)
launch
await "the map shows" logged "Scene MainMenu"
await "the window is the size asked for" test "$(window_size)" = "1280 720"
keep asked
close
