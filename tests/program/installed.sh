#!/bin/bash
# Installs the program's build under a new prefix. The desktop entry's command and icon are there, and the game runs.
source "$(dirname "$0")/stage.sh"

prefix=$folder/prefix
cmake --install "$(dirname "$program")" --prefix "$prefix" >>"$log"
entry() { sed -n "s/^$1=//p" "$prefix/share/applications/rooks-stand.desktop"; }
[ -s "$prefix/share/icons/hicolor/256x256/apps/$(entry Icon).png" ] || fail "there is no icon"

program=$prefix/bin/$(entry Exec)
cd /
launch
await "the intro begins" logged "Scene Tutorial"
await "the field shows" shows_picture
close
