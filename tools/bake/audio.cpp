/*
 * Holds a sound as interleaved floats and reshapes it in place, handing synthesis, effects and
 * file conversion to sox and oggenc. Samples travel to and from sox as headerless 32-bit floats,
 * which RawFile describes on both sides. Lengths in seconds become sample counts through
 * SamplesIn, which keeps them on frame boundaries. Encode checks the sound both before and after
 * compression.
 */
#include "bake/audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <span>

namespace bake {
namespace {

using Command = std::vector<std::string>;

// sox clips between effects, so a chain starts well under full scale.
constexpr double kEffectInputDecibels = -12;
constexpr double kHighestPeakDecibels = -3;
constexpr double kSilentDecibels = -40;
constexpr double kTrimDecibels = -56;
constexpr double kReverbTailSeconds = 3;
constexpr double kSeamSeconds = 0.01;
constexpr double kGapSeconds = 0.05;

Command operator+(Command left, const Command& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

Command RawFile(const fs::path& file, size_t channels) {
  return {"-t", "f32", "-r", std::to_string(kSampleRate), "-c", std::to_string(channels), file};
}

Audio Sox(const Command& input, size_t channels, const std::string& effects) {
  const TemporaryFolder scratch;
  const std::string log = Run(Command{"sox", "-R", "-D", "--single-threaded"} + input +
                              RawFile(scratch / "out", channels) + SplitWords(effects));
  if (log.find("clipped") != std::string::npos) Fail("clips in `{}`: {}", effects, log);
  const std::string bytes = ReadFile(scratch / "out");
  Audio audio{channels, std::vector<float>(bytes.size() / sizeof(float))};
  if (!bytes.empty()) std::memcpy(audio.samples.data(), bytes.data(), std::span(audio.samples).size_bytes());
  return audio;
}

float PeakOf(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Equal-power, so that a fade out laid over a fade in keeps its level.
template <typename Iterator>
void Ramp(Iterator sample, size_t count) {
  // The gain is 0 at the first sample, 0.707 halfway and just under 1 at the last. Given a reverse
  // iterator, the same ramp becomes a fade out.
  for (size_t i = 0; i < count; ++i) {
    *sample++ *= std::sin(std::numbers::pi_v<float> / 2 * static_cast<float>(i) / static_cast<float>(count));
  }
}

}  // namespace

float FromDecibels(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

Audio Audio::Load(const fs::path& file, size_t channels) {
  // Halved on the way in, since resampling can overshoot.
  Audio audio = Sox({"-v", "0.5", file}, channels, "");
  audio.Amplify(2);
  return audio;
}

Audio Audio::Synthesize(const std::string& arguments) {
  return Sox({"-r", std::to_string(kSampleRate), "-n"}, 1, "synth " + arguments + " gain -6");
}

double Audio::Seconds() const { return static_cast<double>(samples.size() / channels) / kSampleRate; }

float Audio::Peak() const { return PeakOf(samples); }

float Audio::Loudness(double seconds) const {
  const size_t window = SamplesIn(seconds);
  double energy = 0, most = 0;
  // A running sum of squares: each sample joins, and the one now a window behind leaves. A sound
  // shorter than the window is still divided by the full window, so it measures quieter. The
  // window is the divisor and must hold at least one sample.
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Audio::Amplify(float factor) {
  for (float& sample : samples) sample *= factor;
}

void Audio::SetLoudness(double decibels, double seconds) {
  if (Peak() == 0) return;
  // The smaller gain wins. If loudness asks for 4 but the peak is 0.5, the ceiling of -3 dB
  // (0.708) allows 1.42, and that is used.
  Amplify(std::min(FromDecibels(decibels) / Loudness(seconds), FromDecibels(kHighestPeakDecibels) / Peak()));
}

// Grows this sound if the other ends later. Both need the same channel count, as samples are added
// by position.
void Audio::Mix(const Audio& other, double at) {
  const size_t start = SamplesIn(at);
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

void Audio::Truncate(double seconds) { samples.resize(std::min(samples.size(), SamplesIn(seconds))); }

void Audio::TrimSilence() {
  const float floor = Peak() * FromDecibels(kTrimDecibels);
  const auto audible = [floor](float sample) { return std::abs(sample) > floor; };
  const auto tail = static_cast<size_t>(std::find_if(samples.rbegin(), samples.rend(), audible) - samples.rbegin());
  samples.resize(samples.size() - tail / channels * channels);
  const auto lead = static_cast<size_t>(std::find_if(samples.begin(), samples.end(), audible) - samples.begin());
  // Cuts whole frames: 5 quiet samples of stereo remove 4, since an odd count would swap left and
  // right.
  samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(lead / channels * channels));
}

void Audio::FadeIn(double seconds) { Ramp(samples.begin(), std::min(SamplesIn(seconds), samples.size())); }

void Audio::FadeOut(double seconds) { Ramp(samples.rbegin(), std::min(SamplesIn(seconds), samples.size())); }

void Audio::Decay(double start, double seconds) {
  // The fall is shared out per interleaved sample: for one second of mono each step is -40/44100
  // dB, and the gain reaches 0.01 after 44100 steps. `seconds` must be above 0.
  const double step = FromDecibels(-40 / (seconds * kSampleRate * static_cast<double>(channels)));
  double gain = 1;
  for (size_t i = SamplesIn(start); i < samples.size(); ++i, gain *= step) samples[i] *= static_cast<float>(gain);
}

void Audio::Saturate(double decibels) {
  if (Peak() == 0) return;
  // The level given to the peak decides how hard tanh bends it: 0 dB ends at 0.76, 12 dB at 0.999.
  Amplify(FromDecibels(decibels) / Peak());
  for (float& sample : samples) sample = std::tanh(sample);
}

void Audio::Apply(const std::string& effects) {
  if (Peak() == 0) return;
  Amplify(FromDecibels(kEffectInputDecibels) / Peak());
  if (effects.find("reverb") != std::string::npos) samples.resize(samples.size() + SamplesIn(kReverbTailSeconds));
  const TemporaryFolder scratch;
  WriteRaw(scratch / "in");
  *this = Sox(RawFile(scratch / "in", channels), channels, effects);
}

void Audio::FoldIntoLoop(double seconds) {
  const size_t length = SamplesIn(seconds);
  if (length == 0) Fail("a loop needs a length");
  // In a loop of 1 second, a sample at 2.3 lands on 0.3. Reads stay at or past `length` and writes
  // before it, so nothing is folded twice. The resize pads a shorter sound with silence.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Audio::Check(bool loops) const {
  const float peak = Peak();
  if (peak < FromDecibels(kSilentDecibels)) Fail("is silent");
  if (peak >= 0.999f) Fail("clips");
  if (!loops) return;

  const std::span<const float> gap = std::span(samples).last(std::min(SamplesIn(kGapSeconds), samples.size()));
  if (PeakOf(gap) < peak * FromDecibels(kSilentDecibels)) Fail("its ends do not meet: it falls silent too early");

  // The step across the seam should be no steeper than those beside it.
  const size_t count = samples.size(), reach = std::min(SamplesIn(kSeamSeconds), count / 2);
  float seam = 0, beside = 0;
  for (size_t i = count - reach; i < count + reach; ++i) {
    // Indexes from `count` on wrap to the start, so the first frame there is compared with the
    // last one, channel by channel; every other step counts as beside the seam.
    float& steepest = i >= count && i < count + channels ? seam : beside;
    steepest = std::max(steepest, std::abs(samples[i % count] - samples[(i - channels) % count]));
  }
  // The 2% of peak lets nearly flat ends pass: with a peak of 0.5 and steps of 0.03 beside it, the
  // seam may jump by 0.07.
  if (seam > 2 * beside + 0.02f * peak) Fail("its ends do not meet: it jumps by {:.2f}", seam);
}

void Audio::Encode(const fs::path& ogg, bool loops) const {
  Check(loops);
  const TemporaryFolder scratch;
  WriteRaw(scratch / "raw");
  Run(Command{"sox", "-D"} + RawFile(scratch / "raw", channels) + Command{"-b", "16", scratch / "sound.wav"});
  // The fixed serial number stops oggenc from choosing a random one, so the same sound gives the
  // same file.
  Run({"oggenc", "--quiet", "--serial", "1", "--quality", "5", "--output", ogg, scratch / "sound.wav"});
  Load(ogg, channels).Check(loops);
}

size_t Audio::SamplesIn(double seconds) const {
  // Rounds to frames before multiplying by channels: 0.01 seconds is 441 frames, or 882 samples in
  // stereo.
  return static_cast<size_t>(std::llround(seconds * kSampleRate)) * channels;
}

void Audio::WriteRaw(const fs::path& file) const {
  WriteFile(file, {reinterpret_cast<const char*>(samples.data()), std::span(samples).size_bytes()});
}

}  // namespace bake
