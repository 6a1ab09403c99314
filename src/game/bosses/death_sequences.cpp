/*
 * Stages the sounds of a boss's death as routines. Begin plays the opening cry, waits a second and
 * hands over to the derived class's MiddleAndEnd. The endings build on two helpers, one that plays
 * the middle sound once and one that loops it for a set time.
 */
#include "game/bosses/death_sequences.h"

void BossDeathSequence::Describe(Fields& fields) {
  fields.Optional("soundDeathStart", soundDeathStart);
  fields.Optional("soundDeathLoop", soundDeathLoop);
  fields.Optional("soundDeathEnd", soundDeathEnd);
  fields.Optional("soundDeathEnd02", soundDeathEnd02);
}

Routine BossDeathSequence::Begin() {
  SoundManager::Instance()->PlayChannelSound(Id(), soundDeathStart);
  co_await Seconds(1);
  co_await MiddleAndEnd();
}

// Only waits and does not stop the sound, so a clip longer than `seconds` runs on into the ending.
Routine BossDeathSequence::SoundMiddleFor(float seconds) const {
  SoundManager::Instance()->PlaySound(soundDeathLoop);
  co_await Seconds(seconds);
}

Routine BossDeathSequence::LoopMiddleFor(float seconds) const {
  SoundManager::Instance()->PlayLoopSound(soundDeathLoop, Id());
  co_await Seconds(seconds);
  // Stops by the same Id that started the loop, which is what pairs the two calls.
  SoundManager::Instance()->StopLoopSound(Id());
}

Routine BossKrakenDeadScript::MiddleAndEnd() {
  co_await SoundMiddleFor(3);
  SoundManager::Instance()->PlaySound(soundDeathEnd);
}

// Counted from the cry, the endings come at 3 and 3.5 seconds.
Routine BossIronManDeadScript::MiddleAndEnd() {
  co_await LoopMiddleFor(2);
  SoundManager::Instance()->PlaySound(soundDeathEnd);
  co_await Seconds(0.5f);
  SoundManager::Instance()->PlaySound(soundDeathEnd02);
}

Routine BossVorgoDeadScript::MiddleAndEnd() {
  co_await SoundMiddleFor(2);
  SoundManager::Instance()->PlaySound(soundDeathEnd);
}

Routine BossAlienDeadScript::MiddleAndEnd() {
  co_await LoopMiddleFor(6);
  SoundManager::Instance()->PlaySound(soundDeathEnd);
}

void BossZozaMilitaryDeadAnimation::Describe(Fields& fields) {
  BossDeathSequence::Describe(fields);
  fields.Required("bloodParticle", bloodParticle);
  fields.Optional("delayTurnOnBlood", delayTurnOnBlood);
}

// Bleeding runs beside the sounds, so its delay counts from the enabling. By default it starts at
// 9 seconds, 3 after the last sound begins.
void BossZozaMilitaryDeadAnimation::OnEnable() {
  StartRoutine(Bleed());
  BossDeathSequence::OnEnable();
}

Routine BossZozaMilitaryDeadAnimation::MiddleAndEnd() {
  co_await LoopMiddleFor(3);
  SoundManager::Instance()->PlayChannelSound(Id(), soundDeathEnd);
  co_await Seconds(2);
  // On the same channel as the first ending, so it cuts that one off if it is still playing.
  SoundManager::Instance()->PlayChannelSound(Id(), soundDeathEnd02);
}

Routine BossZozaMilitaryDeadAnimation::Bleed() {
  // Turned off first because an earlier enabling may have left it on.
  bloodParticle->SetActive(false);
  co_await Seconds(delayTurnOnBlood);
  bloodParticle->SetActive(true);
}
