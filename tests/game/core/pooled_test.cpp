/*
 * Runs pooled objects, timed effects and sounds in a small scene holding the game's managers.
 * Copies are taken from the spawner, handed back by hand, by timer, by RecycleAll or by a scene
 * change, and often taken again. The recurring question is whether something left from a former
 * loan, such as a scale, countdown or sound, still acts on the next one. Sounds and effect lights
 * borrow from the same pool, so counting the copies that are out shows when they let go.
 */
#include "engine/audio/audio_source.h"
#include "engine/content/content_files.h"
#include "engine/scene/scenes.h"
#include "game/core/effects/following.h"
#include "game/core/effects/light_twinkle.h"
#include "game/core/events.h"
#include "game/core/pool/object_pool.h"
#include "game/core/pool/spawner_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/flow/environment_manager.h"
#include "support/app_test.h"

namespace {

class Pooled : public AppTest {
 protected:
  Pooled() {
    // The templates are substituted before the launch, because the pool is built from them when
    // the scene starts.
    Content::Substitute("templates/pebble.yaml", "tag: Pebble");
    Content::Substitute("templates/puff.yaml", "AutoDestroy: 1");
    Content::Substitute("templates/blast.yaml", R"(
      ParticleSystem: {sprites: effects/spark, burst: 1, duration: 0.1, lifetime: 1.2}
      AutoDestructParticleWithLight: core/effect_light)");
    Content::Substitute("templates/core/pool.yaml", R"(
      ObjectPool:
        startupPools:
          all: [{template: pebble, size: 2}, puff, blast, core/effect_light, core/audio_source])");
    Content::Substitute("scenes/Field.yaml", "children: {Managers: {extends: core/managers}}");
    app->Launch("Field");
    // Valid only after the launch, since both managers come with the scene. ChangeScene does not
    // fetch them again, and tests go on using these references after it.
    spawner = SpawnerManager::Instance();
    sound = SoundManager::Instance();
  }

  Ref<SceneObject> Take(const std::string& name) { return spawner->Instantiate(Template::Named(name)); }
  // Counts the copies now on loan, not those waiting in the pool.
  int Out(const std::string& name) { return spawner->Pooler().CountSpawned(Template::Named(name)); }
  void ChangeScene() {
    Scenes::Load("Field");
    Step();
  }
  static std::vector<Ref<AudioSource>> Playing() {
    auto sources = FindAll<AudioSource>();
    std::erase_if(sources, [](const auto& source) { return !source->IsPlaying(); });
    return sources;
  }

  Ref<SpawnerManager> spawner;
  Ref<SoundManager> sound;
  const Sound jingle = Sound::Named("jingles/victory");
  const Sound click = Sound::Named("ui/click");
};

TEST_F(Pooled, CopiesAreReusedOldestFirstAndThePoolGrows) {
  const std::vector copies{Take("pebble"), Take("pebble"), Take("pebble")};
  // Three copies from a pool of 2 means that it grew. They go back in the order 1, 2, 0, so the
  // next one handed out must be copies[1], at the newly given position.
  for (const int i : {1, 2, 0}) spawner->Destroy(copies[i]);
  EXPECT_FALSE(copies[1]->IsActive());
  EXPECT_EQ(spawner->Pooler().CountPooled(Template::Named("pebble")), 3);

  EXPECT_EQ(spawner->Instantiate(Template::Named("pebble"), Vec2(2, 3), 90), copies[1]);
  EXPECT_TRUE(copies[1]->IsActiveInHierarchy());
  EXPECT_EQ(copies[1]->Position(), Vec2(2, 3));
}

TEST_F(Pooled, ACopyDoesNotPileUpTheScalesOfTheParentsThatItLeft) {
  const auto carrier = Spawn("scale: 0.5");
  // Leaving the parent keeps the world scale, so the copy goes back at 0.5. Unless its scale were
  // reset for each loan, the fifth would stand at 0.5 to the fifth power, about 0.03.
  for (int loan = 0; loan < 5; ++loan) {
    const auto trail = spawner->Instantiate(Template::Named("pebble"), carrier, {});
    trail->SetParent({});
    EXPECT_EQ(trail->WorldScale(), Vec2(0.5f));
    spawner->Destroy(trail);
  }
}

TEST_F(Pooled, ACopyReturnedTwiceIsNeverHandedOutAndStrangersAreDestroyed) {
  const auto twice = Take("puff");
  spawner->Destroy(twice);
  // The second return must not queue the copy twice, or two takers would share one object. It is
  // destroyed instead, as is an object that never came from the pool.
  spawner->Destroy(twice);
  EXPECT_NE(Take("puff"), twice);

  const auto stranger = spawner->Instantiate(Template::FromText("tag: Stranger"));
  spawner->Destroy(stranger);
  Step();
  EXPECT_FALSE(twice || stranger);
}

TEST_F(Pooled, RecycleAllSurvivesDestroyedCopiesAndEachSceneHasOnePool) {
  // Destroyed while still on loan, so RecycleAll meets a dead copy and must still reach the living
  // one.
  Take("pebble")->DestroyNow();
  const auto other = Take("pebble");
  spawner->RecycleAll();
  EXPECT_FALSE(other->IsActive());

  ChangeScene();
  EXPECT_FALSE(other);
  EXPECT_EQ(FindAll<ObjectPool>().size(), 1u);
}

TEST_F(Pooled, AnEffectReturnedEarlyGetsItsWholeLifeNextTime) {
  const auto puff = Take("puff");
  // The effect lasts 1 s. If the 0.8 s of the first loan counted, it would vanish 0.2 s into the
  // second. It is still there at 0.8 s and gone at 1.1 s, so the countdown starts afresh.
  Wait(0.8f);
  spawner->Destroy(puff);
  ASSERT_EQ(Take("puff"), puff);
  Wait(0.8f);
  EXPECT_TRUE(puff->IsActive());
  Wait(0.3f);
  EXPECT_FALSE(puff->IsActive());
}

TEST_F(Pooled, ABlastLightsOnlyTheDarkAndItsLightCanBeUsedAgain) {
  const auto environment = SceneObject::Create("Environment")->AddComponent<EnvironmentManager>();
  Take("blast");
  // The environment has not been set to a dark type yet, so the blast borrows no light.
  Wait(0.2f);
  EXPECT_EQ(Out("core/effect_light"), 0);

  environment->SetCurrentEnvironmentType(EnvironmentType::Darkest);
  // The second round runs with copies that RecycleAll took back in mid-use, so a light that kept
  // its burnt-out or interrupted state would show 0 here.
  for (int revive = 0; revive < 2; ++revive) {
    spawner->RecycleAll();
    Take("blast");
    Wait(1.4f);
    EXPECT_NE(FindFirst<LightTwinkle>()->Lighting(), 0);
  }
  // At 1.6 s the blast is back in the pool while its light is still out. The light follows within
  // the next half second, so it must not depend on the blast still being active.
  Wait(0.2f);
  EXPECT_EQ(Out("blast"), 0);
  EXPECT_EQ(Out("core/effect_light"), 1);
  Wait(0.5f);
  EXPECT_EQ(Out("core/effect_light"), 0);
}

TEST_F(Pooled, AnEffectWithoutAClipGoesAtOnceAndOneWithoutAPlayerStaysPut) {
  // With no clip to wait for, the effect is removed straight away. The turner has no player to
  // face and keeps its rotation.
  const auto flash = spawner->Instantiate(Template::FromText("AutoDisableAnimator:"));
  const auto turner = Spawn("AutoRotateToPlayer: {IsRotateOnUpdate: true}");
  Step(2);
  EXPECT_FALSE(flash);
  EXPECT_EQ(turner->Rotation(), 0);
}

TEST_F(Pooled, ATrailDoesNotFollowItsMissileIntoItsNextFlight) {
  const auto trail = Spawn<AttachComponent>("AttachComponent:");
  const auto missile = Take("pebble");
  trail->StartAttach(missile);
  missile->SetPosition({1, 1});
  Step();
  missile->SetActive(false);
  // This frame lets the trail see the missile inactive. The missile is then reused at (5, 5), but
  // the trail stays at (1, 1) until it is removed, about 3.5 s later.
  Step();
  missile->SetActive(true);
  missile->SetPosition({5, 5});
  Wait(3.4f);
  EXPECT_EQ(trail->Position(), Vec2(1, 1));
  Wait(0.2f);
  EXPECT_FALSE(trail);
}

TEST_F(Pooled, AChannelUsesOneSourceUntilItsLastSoundEnds) {
  sound->PlayChannelSound(SoundChannel::Warning, click);
  // The second sound takes over the channel's source, so one copy is out, not two. It stays out
  // until the jingle ends, not the shorter click.
  sound->PlayChannelSound(SoundChannel::Warning, jingle);
  Wait(jingle.Length() - 0.1f);
  EXPECT_EQ(Out("core/audio_source"), 1);
  Wait(0.2f);
  EXPECT_EQ(Out("core/audio_source"), 0);
}

TEST_F(Pooled, ALoopKeepsItsFirstClipAndVolumeUntilStopped) {
  GlobalEventsTrigger::OnSoundVolumeChangedTrigger(0.5f);
  sound->PlayLoopSound(click, 10, 0.8f);
  // Loop 10 is already running, so this call changes nothing. The volume stays 0.5 * 0.8 = 0.4,
  // and the later change to 1 does not reach a loop that has started.
  sound->PlayLoopSound(jingle, 10);
  GlobalEventsTrigger::OnSoundVolumeChangedTrigger(1);
  Wait(3);
  ASSERT_EQ(Playing().size(), 1u);
  EXPECT_EQ(Playing()[0]->clip, click);
  EXPECT_FLOAT_EQ(Playing()[0]->volume, 0.4f);
  sound->StopLoopSound(10);
  EXPECT_TRUE(Playing().empty());
}

TEST_F(Pooled, SoundsLeaveAloneTheSourcesThatWereTakenFromThem) {
  // Both ways of taking the sources back are tried: recycling them within the scene, and changing
  // the scene.
  for (const bool isRevive : {true, false}) {
    sound->PlaySound(click);
    sound->PlayChannelSound(SoundChannel::Warning, click);
    sound->PlayLoopSound(click, 10);
    sound->PlayLoopSound(click, 11);
    isRevive ? spawner->RecycleAll() : ChangeScene();

    for (const int id : {10, 20, 21, 22}) sound->PlayLoopSound(click, id);
    sound->PlayChannelSound(SoundChannel::Warning, jingle);
    // Loop 11 lost its source above, and that source may now serve another sound, so stopping 11
    // must not silence anything.
    sound->StopLoopSound(11);
    // Long enough for the timers of the first clicks to run out. They must not return sources that
    // have new users: the four loops and the jingle make 5.
    Wait(click.Length() + 1.1f);
    EXPECT_EQ(Playing().size(), 5u);
    spawner->RecycleAll();
  }
}

}  // namespace
