#!/bin/bash
# Whatever is wrong with the save or its disk, the player is told, can play on, and loses nothing that was saved.
source "$(dirname "$0")/stage.sh"

for damage in truncated empty garbage; do
  echo "A save that is $damage gives way to its backup"
  start_from_map
  cp "$save" "$save.bak"
  case $damage in
    truncated) truncate --size 40 "$save" ;;
    empty) : >"$save" ;;
    garbage) head --bytes 4096 "$program" >"$save" ;;
  esac
  cp "$save" "$folder/damaged"
  launch
  expect_message "Your save was damaged, so its backup was loaded"
  close
  saved '.int.GOLD_KEY >= 100000' || fail "the backup was not restored"
  cmp "$folder/damaged" "$save.damaged-1" || fail "the damaged file was not kept"
done

echo "A second copy is refused"
start_from_map
launch
await "the first copy shows" shows_picture
"$program" --size ${width}x$height >>"$log" 2>&1 &
helpers=$!
expect_message "Another copy of the game is already using the save"
! wait $helpers || fail "the second copy reported success"
helpers=
close

echo "A read-only folder is reported, and written to once it allows it"
start_from_map
cp "$save" "$folder/before"
chmod a-w "$(dirname "$save")"
# Permissions bind root only without this capability.
if [ "$(id -u)" -eq 0 ]; then launch setpriv --bounding-set -dac_override; else launch; fi
expect_message "Permission denied. The game will keep trying."
cmp "$folder/before" "$save" || fail "the save changed"
chmod u+w "$(dirname "$save")"
await "the map's gift is saved" saved '.int.GOLD_KEY > 100000'
close

echo "So is a full disk"
start_from_map
ln -s /dev/full "$save.tmp"
launch
expect_message "No space left on device. The game will keep trying."
cmp "$folder/before" "$save" || fail "the save changed"
rm "$save.tmp"
await "the map's gift is saved" saved '.int.GOLD_KEY > 100000'
close
