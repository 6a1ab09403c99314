#!/bin/bash
# killed_while_buying.sh PROGRAM [ROUNDS]: kills the game outright while it upgrades a gun, half of the times in the
# middle of a write. Every restart must load what was saved, and every price paid must have bought its level.
source "$(dirname "$0")/stage.sh"

rounds=${2:-4}
# The step up from level L costs L + 1 times this.
price=$(awk '/baseCost: / { print $3 + 0; exit }' "$(dirname "$0")/../../content/templates/equipment/catalogue.yaml")
spent_on() { echo $((price * $1 * ($1 + 1) / 2)); }
read_save() { read -r gold level < <(jq -r '"\(.int.GOLD_KEY) \(.int.M4A1_LEVEL // 0)"' "$save") || fail "the save is torn"; }

# The gun's button and the one that confirms it lie at the same point.
buy() { tap 1480 800; }

# From the map's gift to the equip screen. None of these points does harm on the other screens.
buy_once() {
  tap 830 772
  tap 1520 900
  sleep 0.3
  buy
  saved ".int.M4A1_LEVEL > $level"
}

await_write() {
  local deadline=$((SECONDS + 2))
  until [ -e "$save.tmp" ] || [ $SECONDS -ge $deadline ]; do :; done
}

level=6
purchases=0
cut_writes=0
for ((round = 1; round <= rounds; ++round)); do
  if ((level >= 5)); then
    start_from_map
    read_save
  fi
  launch
  await "the map's gift is saved" saved ".int.GOLD_KEY > $gold"
  saved "(.int.M4A1_LEVEL // 0) == $level" || fail "round $round: the restart lost a level"
  ! logged "Your save" || fail "round $round: the save did not load"
  read_save
  level_before=$level
  worth=$((gold + $(spent_on "$level")))

  await "an upgrade is saved" buy_once
  while buy; do sleep 0.05; done &
  helpers=$!
  if ((round % 2)); then await_write; else sleep "0.$((RANDOM % 1000))"; fi
  kill_dead
  kill $helpers
  helpers=

  read_save
  ((gold + $(spent_on "$level") == worth)) || fail "round $round: $gold gold and level $level are not worth $worth"
  purchases=$((purchases + level - level_before))
  [ ! -e "$save.tmp" ] || cut_writes=$((cut_writes + 1))
done
echo "$rounds kills, $cut_writes in the middle of a write, $purchases purchases, none lost or unpaid"
