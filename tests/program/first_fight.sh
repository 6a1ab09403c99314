#!/bin/bash
# A new player starts the game and plays the intro with the mouse. It is seen, heard and saved.
# With a second argument, the recording (raw 32-bit floats, stereo, 44.1 kHz) is kept under that name.
source "$(dirname "$0")/stage.sh"

recording=${2:-$folder/sound.raw}
# sound_stat NAME [EFFECT...]: a figure of what sox's stat says of the recording, or of the part that the effects keep.
sound_stat() {
  local name=$1
  shift
  sox -t f32 -r 44100 -c 2 "$recording" -n "$@" stat 2>&1 | awk -F: "/^$name/ { print \$2 }"
}
holds() { awk "BEGIN { exit !($1) }"; }
# Where the recording has got to, in frames.
heard_so_far() { echo $(($(stat -c %s "$recording") / 8)); }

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
opening=$(heard_so_far)
await "the field shows" shows_picture
# The player reads the greeting before the first shot.
sleep 5
first_shot=$(heard_so_far)
patience=600 await "the intro is won" fight_until_won
close

# The opening's every second has something to hear: the music plays on under the greeting.
for ((at = opening; at + 44100 <= first_shot; at += 44100)); do
  rms=$(sound_stat "RMS +amplitude" trim ${at}s 44100s)
  echo "second $(((at - opening) / 44100)) of the intro: RMS $rms"
  holds "$rms > 0.005" || fail "the intro's second $(((at - opening) / 44100)) is silent: its RMS is $rms"
done

# The intro's prize and its three stars come to this; the rest is what dead zombies dropped.
saved '.int.GOLD_KEY > 2600' || fail "no zombie's gold was saved"
peak=$(sound_stat "Maximum amplitude")
holds "$peak > 0.3" || fail "no shot was heard: the peak is $peak"
holds "$peak < 0.99" || fail "the sound clips"
