#pragma once

#include "bake/system.h"

namespace bake {

inline constexpr int kSampleRate = 44100;

float FromDecibels(double decibels);

// Interleaved samples at kSampleRate, where 1 is full scale.
struct Audio {
  // Reads any file that sox can.
  static Audio Load(const fs::path& file, size_t channels);
  // Runs sox's synth effect with these arguments.
  static Audio Synthesize(const std::string& arguments);

  double Seconds() const;
  float Peak() const;
  // The RMS level of the loudest stretch of this length.
  float Loudness(double seconds) const;

  void Amplify(float factor);
  // Reaches this RMS level in its loudest stretch of `seconds`, or as near as leaves room for encoding.
  void SetLoudness(double decibels, double seconds);
  void Mix(const Audio& other, double at);
  void Truncate(double seconds);
  void TrimSilence();
  void FadeIn(double seconds);
  void FadeOut(double seconds);
  // Dies away exponentially, by 40 dB in each stretch of `seconds` after `start`.
  void Decay(double start, double seconds);
  // Rounds the peaks off as an amplifier would, pushed this far past its limit.
  void Saturate(double decibels);
  // Runs a chain of sox effects.
  void Apply(const std::string& effects);
  // Becomes exactly this long, with whatever rings on past the end mixed into the beginning.
  void FoldIntoLoop(double seconds);

  // Throws if it is silent, clips, or is a loop whose ends do not meet.
  void Check(bool loops) const;
  // Writes Ogg Vorbis, and checks what a player will decode from it.
  void Encode(const fs::path& ogg, bool loops) const;

  size_t channels = 1;
  std::vector<float> samples;

 private:
  size_t SamplesIn(double seconds) const;
  void WriteRaw(const fs::path& file) const;
};

}  // namespace bake
