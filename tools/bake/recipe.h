#pragma once

#include <map>

#include "bake/audio.h"

namespace bake {

// One source of sound, shaped and placed. docs/sound.md explains the fields.
struct Layer {
  // The source: exactly one of these.
  std::string synth, say, notes;
  std::vector<Layer> layers;

  std::string voice = "-v en";
  std::string instrument = "0";
  double tempo = 120;

  double length = 0, attack = 0, decay = 0, release = 0.004, drive = 0;
  std::string fx;

  std::vector<double> at{0};
  double db = 0;

  // Differs whenever the sound would.
  std::string Fingerprint() const;
  // Mono, peaking at `db`.
  Audio Render() const;
};

struct Recipe {
  Layer layer;
  double loudness = -18;
  double loop = 0;  // seconds; 0 plays once

  Audio Render() const;
};

// The sounds that a recipe file makes, by name, with variants numbered and every `use` and variable
// resolved. `shared` is the text of a second file whose recipes the first may use.
std::map<std::string, Recipe> ParseRecipes(const std::string& yaml, const std::string& shared);

}  // namespace bake
