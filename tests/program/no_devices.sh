#!/bin/bash
# Without a display or a sound card, the first line that the player reads is the game's own, and it says what is
# missing; the offscreen driver needs no display.
source "$(dirname "$0")/stage.sh"

# The libraries print their own complaints where they find no runtime folder.
without_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER)

first_line_is() {
  [[ "$(head -n 1 "$log")" == *"$1"* ]] || fail "the first line is not the game's \"$1\""
}

while IFS="|" read -r display expected; do
  echo "With DISPLAY=$display, the game says so first"
  if "${without_display[@]}" ${display:+DISPLAY=$display} "$program" "${options[@]}" >"$log" 2>&1; then
    fail "the game reported success"
  fi
  first_line_is "$expected"
done <<END
|rooks-stand: Cannot open a window: no display was found, as DISPLAY is not set.
:65000|rooks-stand: Cannot open a window: no display answers at DISPLAY=:65000.
END

echo "Offscreen, with no display, and no sound card where ALSA is told to look for one"
launch "${without_display[@]}" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=hw:CARD=NoSuchCard
await "the first scene starts" logged "Scene Splash"
first_line_is "There is no sound device, so the game is silent."
! logged "ALSA lib" || fail "ALSA's own errors were printed"
kill_dead
