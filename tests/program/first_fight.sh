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
# The greeting's speech bubble is up, and the curtain no longer hides it.
shows_greeting() { [ "$(colour_at 1440 666)" = "255 251 226" ]; }
# Taps the greeting once the player has read it; a bubble still typing takes a second tap.
greeting_read() {
  shows_greeting || return 0
  tap 1150 500
  sleep 0.5
  false
}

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
await "the intro begins" logged "Enter loading state"
opening=$(heard_so_far)
await "the greeting shows" shows_greeting
sleep 3
await "the greeting is read" greeting_read
read=$(heard_so_far)
# The player looks the field over before the first shot.
sleep 4
first_shot=$(heard_so_far)
patience=600 await "the intro is won" fight_until_won
close

# The music starts with the level and plays until the greeting stops the fight, 1.1 s in. It is paused while the
# greeting waits to be read, and plays again in every second after that.
for ((at = opening; at + 44100 <= first_shot; at += 44100)); do
  rms=$(sound_stat "RMS +amplitude" trim ${at}s 44100s)
  second=$(((at - opening) / 44100))
  echo "second $second of the intro: RMS $rms"
  if ((at == opening)); then
    holds "$rms > 0.005" || fail "the intro's music does not start: the RMS of its first second is $rms"
  elif ((at >= read)); then
    holds "$rms > 0.005" || fail "the music does not come back after the greeting: the RMS of second $second is $rms"
  fi
done
((first_shot - read >= 3 * 44100)) || fail "the greeting was read too late to hear the music come back"

# The intro's prize and its three stars come to this; the rest is what dead zombies dropped.
saved '.int.GOLD_KEY > 2600' || fail "no zombie's gold was saved"
peak=$(sound_stat "Maximum amplitude")
holds "$peak > 0.3" || fail "no shot was heard: the peak is $peak"
holds "$peak < 0.99" || fail "the sound clips"
