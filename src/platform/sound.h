#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace platform {

// Frames a second, of every sound and of the mix.
inline constexpr int kSampleRate = 44100;

// Reads a sound from its start, as interleaved samples.
class SoundReader {
 public:
  virtual ~SoundReader() = default;

  // Fills as much as it can, in whole frames, and returns how many samples that was: 0 at the end.
  virtual size_t Read(std::span<int16_t> samples) = 0;
  virtual void Rewind() = 0;
};

// A mono or stereo sound. A short one is decoded when it is first played and then kept; music is streamed.
class Sound {
 public:
  // An Ogg Vorbis file. Throws std::runtime_error naming it.
  explicit Sound(const std::filesystem::path& file);
  Sound(std::vector<int16_t> samples, int channels);

  int Channels() const { return channels; }
  double Seconds() const { return static_cast<double>(frames) / kSampleRate; }

  // The reader may outlive the sound.
  std::unique_ptr<SoundReader> Open() const;

 private:
  std::filesystem::path file;
  int channels = 1;
  int64_t frames = 0;
  mutable std::shared_ptr<const std::vector<int16_t>> decoded;
};

}  // namespace platform
