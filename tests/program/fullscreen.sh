#!/bin/bash
# Asked to fill a display that no window manager runs, the game fills it all the same, whatever size of window it was
# also asked for, and lays out for it from the first frame: a notice stands in the middle and answers a tap there.
# Its arguments after the program are the display's size and the window's, such as 1280x720 640x360.
IFS=x read -r width height <<<"$2"
source "$(dirname "$0")/stage.sh"
options=(--size "$3" --fullscreen)

start_from_map
cp "$save" "$save.bak"
truncate --size 40 "$save"
launch
expect_message "Your save was damaged, so its backup was loaded"
await "the map shows" shows_picture
close
