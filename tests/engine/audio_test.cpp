/*
 * Checks that an AudioSource is heard and keeps time. One fixture mixes the voices by hand and
 * measures their peak; the other sets up no output and counts starts and playing time.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "platform/sound_output.h"
#include "support/app_test.h"

namespace {

// The output's own thread is held, so the test pulls the mix itself.
class Speakers : public AppTest {
 protected:
  Speakers() {
    // SDL reads the variable when audio is opened, so it has to be set before the output exists.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    output.emplace(platform::SoundOutput::Device::Default);
    Audio::SetOutput(&*output);
    Audio::SetPaused(true);
  }
  // Members of this class are destroyed before those of the base, so the app must end here, while
  // the output still lives.
  ~Speakers() override { app.reset(); }

  // Of the next half second, leaving out the first moments, in which a change fades in.
  float Peak() {
    std::vector<float> mix(platform::kSampleRate);
    output->Voices().Mix(mix);
    return std::ranges::max(std::span(mix).subspan(1000));
  }

  std::optional<platform::SoundOutput> output;
};

TEST_F(Speakers, MusicFollowsItsSourcesVolumePauseAndLife) {
  const auto source = Spawn<AudioSource>("AudioSource: {clip: music/level, loop: true, playOnEnable: true}");
  EXPECT_GT(Peak(), 0.01);
  source->Pause();
  EXPECT_EQ(Peak(), 0);
  source->Play();
  EXPECT_GT(Peak(), 0.01);

  source->volume = 0;
  Step();
  EXPECT_EQ(Peak(), 0);
  source->volume = 1;
  Step();
  EXPECT_GT(Peak(), 0.01);

  source->Object().DestroyNow();
  EXPECT_EQ(Peak(), 0);
}

using Silence = AppTest;

TEST_F(Silence, SoundsLastTheirRealLengthAndAResumedClipDoesNotStartOver) {
  int starts = 0;
  Audio::Started().Add([&](const Sound&) { ++starts; });
  const auto source = Spawn<AudioSource>("AudioSource: blasts/grenade");
  const float length = source->clip.Length();
  Time::SetScale(0);

  source->Play();
  Wait(length / 2);
  source->Pause();
  Wait(length);
  source->Play();
  // Makes length - 0.1 of playing, as the paused stretch does not count; the next 0.2 passes the
  // end. The clip must last longer than 0.2 seconds for this wait to be positive.
  Wait(length / 2 - 0.1f);
  EXPECT_TRUE(source->IsPlaying());
  Wait(0.2f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(starts, 1);

  source->loop = true;
  source->Play();
  Wait(length * 3);
  EXPECT_TRUE(source->IsPlaying());
  source->Object().SetActive(false);
  // An inactive object starts no sound, so the count stays at 2.
  source->PlayOneShot(source->clip);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(starts, 2);
}

}  // namespace
