#!/bin/bash
# A new player starts the game and plays the intro with the mouse. It is seen, heard and saved.
# With a second argument, the recording (raw 32-bit floats, stereo, 44.1 kHz) is kept under that name.
source "$(dirname "$0")/stage.sh"

recording=${2:-$folder/sound.raw}
sound_stat() { sox -t f32 -r 44100 -c 2 "$recording" -n stat 2>&1 | awk -F: "/^$1/ { print \$2 }"; }
holds() { awk "BEGIN { exit !($1) }"; }

# Taps through any bubble, sweeps the field with the trigger held, and calls the strike once it is offered.
fight_until_won() {
  point 960 540
  xdotool mousedown 1
  for x in 700 800 900 1000 1100 1200 1100 1000 900 800; do
    point $x 540
    sleep 0.15
  done
  xdotool mouseup 1
  tap 1830 970
  saved '.int.IS_PASS_INTRO == 1'
}

launch env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$recording"
await "the splash shows" shows_picture
await "the intro begins" logged "Scene Tutorial"
await "the field shows" shows_picture
patience=600 await "the intro is won" fight_until_won
close

# The intro's prize and its three stars come to this; the rest is what dead zombies dropped.
saved '.int.GOLD_KEY > 2600' || fail "no zombie's gold was saved"
peak=$(sound_stat "Maximum amplitude")
holds "$peak > 0.3" || fail "no shot was heard: the peak is $peak"
holds "$peak < 0.99" || fail "the sound clips"
