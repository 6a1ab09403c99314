/*
 * Feeds short hand-made sounds to the mixer and checks the float samples it produces. Play adds a
 * voice and returns the id that pauses or stops it; the effect shows in the frames pulled out by
 * later calls of Take.
 */
#include "platform/mixer.h"

#include <gmock/gmock.h>

#include <cmath>

namespace platform {
namespace {

using testing::Each;
using testing::ElementsAre;

// A quarter of full scale: 8192 / 32768 = 0.25.
constexpr int16_t kQuarter = 8192;

std::vector<float> Take(Mixer& mixer, int frames) {
  std::vector<float> output(frames * 2);
  mixer.Mix(output);
  return output;
}

TEST(Mixer, ALoopHasNoGapAndAOneShotEnds) {
  Mixer mixer;
  // The loop's frames are (0.25, 0) and (0, -0.25). The one-shot adds 0.25 * 2 = 0.5 to both
  // channels of the first frame, giving 0.75 and 0.5.
  mixer.Play(Sound({kQuarter, 0, 0, -kQuarter}, 2), {.loop = true});
  mixer.Play(Sound({kQuarter}, 1), {.volume = 2});
  EXPECT_THAT(Take(mixer, 4), ElementsAre(0.75, 0.5, 0, -0.25, 0.25, 0, 0, -0.25));
}

TEST(Mixer, APausedVoiceKeepsItsPlaceAndAStoppedOneIsGone) {
  Mixer mixer;
  const VoiceId voice = mixer.Play(Sound(std::vector<int16_t>(4000, kQuarter), 1));
  mixer.SetPaused(voice, true);
  EXPECT_GT(Take(mixer, 10'000).front(), 0.2) << "it fades rather than clicks";
  EXPECT_THAT(Take(mixer, 100), Each(0));
  mixer.SetPaused(voice, false);
  // Had the voice run on while paused, its 4000 frames would be used up by now.
  EXPECT_EQ(Take(mixer, 1000).back(), 0.25);
  mixer.Stop(voice);
  Take(mixer, 500);
  mixer.SetPaused(voice, false);
  EXPECT_THAT(Take(mixer, 100), Each(0));
}

TEST(Mixer, ACrowdIsTurnedDownRatherThanClippedAndTheMusicOutlastsIt) {
  std::vector<int16_t> tone(kSampleRate / 2);
  // One shot peaks at 20000 / 32768 = 0.61, so two in step already exceed 1.
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<int16_t>(20'000 * std::sin(i * 0.05));
  const Sound shot(tone, 1);
  Mixer mixer;
  mixer.Play(Sound({kQuarter}, 1), {.loop = true});
  for (size_t i = 0; i < 2 * Mixer::kMaxVoices; ++i) mixer.Play(shot);

  Take(mixer, 200);
  const std::vector<float> crowd = Take(mixer, 10'000);
  EXPECT_LT(std::ranges::max(crowd), 1);
  EXPECT_GT(std::ranges::min(crowd), -1);
  // A sine spends a fifth of its time this near its peaks; a clipped one nearly all.
  EXPECT_LT(std::ranges::count_if(crowd, [](float sample) { return std::abs(sample) > 0.9f; }), std::ssize(crowd) / 4);
  // The shots last half a second, so after a whole one the loop is left alone, at its full level
  // again.
  EXPECT_EQ(Take(mixer, kSampleRate).back(), 0.25);
}

}  // namespace
}  // namespace platform
