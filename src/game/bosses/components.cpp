/*
 * Registers the component types of the bosses, with one call for each boss and the parts that
 * belong to it, such as its spawner, skill table, death sequence or ally. The headers are included
 * because the calls name the types themselves.
 */
#include "game/bosses/blood_devil.h"
#include "game/bosses/death_sequences.h"
#include "game/bosses/dr_alien.h"
#include "game/bosses/iron_man.h"
#include "game/bosses/kraken.h"
#include "game/bosses/kraken_ink.h"
#include "game/bosses/missiles.h"
#include "game/bosses/vorgo.h"
#include "game/bosses/zoza_military.h"

// Shared bases such as BaseBoss and BossDeathSequence are abstract, so they are not listed and
// come in through the classes derived from them. A new component has to be added to a list here.
void RegisterBossComponents() {
  RegisterComponents<Boss01BloodDevil, Boss01BloodDevilSpawner, BossBloodDevilAnimator, BossAllyBloodDevil>();
  RegisterComponents<Boss02ZozaMilitary, Boss02ZozaMilitarySpawner, BossZozaMilitaryAnimator, BossZozaMilitaryPhase,
                     BossZozaMilitaryDeadAnimation, BossAllyZozaMilitary>();
  RegisterComponents<Boss04KrakenChild, Boss04KrakenSpawner, Boss04KrakenAnimator, BossKrakenPhase,
                     BossKrakenInkSpawner, BossKrakenDeadScript>();
  RegisterComponents<BossIronMan, BossIronManSpawner, BossIronManPhase, BossIronManLaserEffect, BossIronManMissileSmall,
                     BossIronManMissileBig, BossIronManDeadScript, BossAllyIronMan>();
  RegisterComponents<BossVorgo, BossVorgoSpawner, BossVorgoAnimator, BossVorgoPhase, BossVorgoDeadScript,
                     BossAllyVorgo>();
  RegisterComponents<BossDrAlien, BossDrAlienSpawner, BossDrAlienMissile, BossAlienDeadScript>();
}
