/*
 * Checks a sound's format and length, then hands out independent readers of its samples. The file
 * constructor opens the file only for that check; Open decodes a short sound once and shares the
 * samples among its MemoryReaders, while a longer one gets a VorbisReader with its own open file
 * each time.
 */
#include "platform/sound.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace platform {
namespace {

// Anything longer is streamed. Shots and hits are shorter, and the rest would take 16 MiB.
constexpr double kMaxKeptSeconds = 1.25;

class VorbisReader final : public SoundReader {
 public:
  explicit VorbisReader(const std::filesystem::path& path) {
    if (ov_fopen(path.c_str(), &file) != 0) {
      throw std::runtime_error(fmt::format("Cannot read the sound {}", path.string()));
    }
  }
  ~VorbisReader() override { ov_clear(&file); }

  const vorbis_info& Format() { return *ov_info(&file, -1); }
  int64_t Frames() { return ov_pcm_total(&file, -1); }

  size_t Read(std::span<int16_t> samples) override {
    size_t count = 0;
    // ov_read may return less than was asked for, so it is called until the span is full or
    // nothing more comes.
    while (count < samples.size()) {
      const std::span<int16_t> rest = samples.subspan(count);
      const long bytes = ov_read(&file, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                                 std::endian::native == std::endian::big, sizeof(int16_t), /*sgned=*/1, nullptr);
      // 0 is the end and a negative number an error; both end the read with what was gathered so
      // far.
      if (bytes <= 0) break;
      count += bytes / sizeof(int16_t);
    }
    return count;
  }
  void Rewind() override { ov_pcm_seek(&file, 0); }

 private:
  OggVorbis_File file;
};

class MemoryReader final : public SoundReader {
 public:
  explicit MemoryReader(std::shared_ptr<const std::vector<int16_t>> all) : all(std::move(all)) {}

  size_t Read(std::span<int16_t> samples) override {
    // position never passes the size, so at the end this is 0.
    const size_t count = std::min(samples.size(), all->size() - position);
    std::copy_n(all->begin() + position, count, samples.begin());
    position += count;
    return count;
  }
  void Rewind() override { position = 0; }

 private:
  std::shared_ptr<const std::vector<int16_t>> all;
  size_t position = 0;
};

}  // namespace

Sound::Sound(const std::filesystem::path& file) : file(file) {
  VorbisReader reader(file);
  channels = reader.Format().channels;
  frames = reader.Frames();
  if (channels > 2 || reader.Format().rate != kSampleRate) {
    throw std::runtime_error(fmt::format("The sound {} is not mono or stereo at {} Hz", file.string(), kSampleRate));
  }
}

// Members are initialised in the order of their declaration, so frames is taken before samples is
// moved away. 88200 stereo samples make 44100 frames, one second.
Sound::Sound(std::vector<int16_t> samples, int channels)
    : channels(channels),
      frames(std::ssize(samples) / channels),
      decoded(std::make_shared<const std::vector<int16_t>>(std::move(samples))) {}

std::unique_ptr<SoundReader> Sound::Open() const {
  if (!decoded) {
    auto stream = std::make_unique<VorbisReader>(file);
    if (Seconds() > kMaxKeptSeconds) return stream;
    std::vector<int16_t> samples(frames * channels);
    // Drops the tail if the stream gave fewer samples than its length promised.
    samples.resize(stream->Read(samples));
    decoded = std::make_shared<const std::vector<int16_t>>(std::move(samples));
  }
  return std::make_unique<MemoryReader>(decoded);
}

}  // namespace platform
