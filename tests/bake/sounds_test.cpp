/*
 * Checks how sound recipes and scores become audio files and index entries, and which mistakes are
 * refused. The folder tests write YAML or ABC text, bake it and look at lengths, bytes or
 * complaints; the others call ParseRecipes and Audio directly.
 */
#include "bake/recipe.h"
#include "bake_fixture.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using BakedSounds = BakeFixture;

std::string Score(int beats, std::string_view bars) {
  // At 240 quarter notes a minute a beat lasts 0.25 seconds, so 8 beats make the 2 seconds
  // expected of the menu music.
  return fmt::format("X:1\n% loop: {} beats\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n%%MIDI program 19\n{}\n", beats, bars);
}

TEST(Recipe, VariantsFillInTheVariablesOfWhatTheyUse) {
  const auto recipes = ParseRecipes("beep: {use: _tone, with: {pitch: [300, 400]}}",
                                    "_tone: {synth: $time sine $pitch, with: {time: 0.2, pitch: 100}}");
  // Two pitches make two numbered recipes, and _tone itself yields none. Its time of 0.2 stands,
  // while its pitch of 100 gives way.
  ASSERT_EQ(recipes.size(), 2u);
  EXPECT_EQ(recipes.at("beep_1").layer.layers.at(0).synth, "0.2 sine 300");
  EXPECT_EQ(recipes.at("beep_2").layer.layers.at(0).synth, "0.2 sine 400");
}

TEST_F(BakedSounds, EffectsAndLoopsHaveTheirLengthsAndBakeAlikeEveryTime) {
  WriteFile(content / "sounds/guns.yaml", R"(
    burst: {layers: [{synth: 0.1 whitenoise, at: 0 0.4}, {say: ha, length: 0.2}]}
    hum: {synth: 1.1 pinknoise, attack: 0.1, release: 0.1, loop: 1})");
  WriteFile(content / "music/menu.abc", Score(8, "CDEF|GABc|"));
  ASSERT_THAT(Bake(), IsEmpty());

  const nlohmann::json index = Index("sounds");
  // The second noise starts at 0.4 and lasts 0.1, which ends later than the speech of 0.2.
  EXPECT_NEAR(index["guns/burst"]["length"].get<double>(), 0.5, 0.002);
  EXPECT_EQ(Audio::Load(output / "sounds/guns/hum.ogg", 1).Seconds(), 1);
  EXPECT_EQ(index["music/menu"], nlohmann::json({{"file", "music/menu.ogg"}, {"length", 2}, {"music", true}}));

  const auto bytes = [&] { return ReadFile(output / "sounds/guns/burst.ogg") + ReadFile(output / "music/menu.ogg"); };
  const std::string first = bytes();
  // Takes the cache along, so the second bake cannot reuse earlier results.
  fs::remove_all(output.Path());
  ASSERT_THAT(Bake(), IsEmpty());
  EXPECT_TRUE(bytes() == first);
}

TEST_F(BakedSounds, BrokenSourceIsRefusedByName) {
  ExpectRefused("sounds/a.yaml", "x: {synth: 0.1 sine, colour: red}", "colour");
  ExpectRefused("sounds/a.yaml", "x: {use: x}", "uses itself");
  ExpectRefused("sounds/a.yaml", "x: {synth: 0.1 sine $pitch}", "$pitch");
  ExpectRefused("sounds/a.yaml", "x: {synth: 0.1 sine, fx: vol 0}", "silent");
  ExpectRefused("sounds/a.yaml", "x: {synth: 0.1 sine, fx: gain 20}", "clips");
  ExpectRefused("sounds/a.yaml", "x: {synth: 0.1 sine, loop: 1}", "ends do not meet");
  ExpectRefused("music/a.abc", Score(8, "CDEF|GAB|CDEF|"), "Bar");
  // The notes fill only 8 of the 64 beats announced.
  ExpectRefused("music/a.abc", Score(64, "CDEF|GABc|"), "ends do not meet");
}

TEST(Audio, LoopCutInMidWaveIsRefused) {
  Audio tone = Audio::Synthesize("1 sine 100");
  EXPECT_NO_THROW(tone.Check(true));
  // At 100 Hz this leaves 50.25 cycles, so the sound ends near a crest, far from the zero it
  // starts at.
  tone.Truncate(0.5025);
  EXPECT_THAT([&] { tone.Check(true); }, ThrowsMessage<std::runtime_error>(HasSubstr("jumps")));
}

}  // namespace
}  // namespace bake
