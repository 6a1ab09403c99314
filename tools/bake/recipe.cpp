/*
 * Turns YAML recipes into sounds. ParseRecipes reads a recipe once per variant into a tree of
 * layers, with variables filled in and each `use` replaced by the recipe it names. Rendering walks
 * that tree from the leaves up: a leaf comes from sox, espeak-ng or a score, a parent mixes its
 * children, and each layer is then shaped and set to its own level. Recipe::Render adds looping
 * and the final loudness.
 */
#include "bake/recipe.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "bake/score.h"

namespace bake {
namespace {

constexpr int kDeepestNesting = 16;
constexpr double kLoudnessSeconds = 0.1;

using Variables = std::map<std::string, std::string>;

std::string Substitute(std::string text, const Variables& variables) {
  // Names are lowercase letters only, so with note set to A, "$note3" becomes "A3". The search
  // resumes after the inserted value, so a `$` inside a value is not expanded again.
  for (size_t start = text.find('$'); start != std::string::npos; start = text.find('$', start)) {
    const size_t end = std::min(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", start + 1), text.size());
    const auto variable = variables.find(text.substr(start + 1, end - start - 1));
    if (variable == variables.end()) Fail("{} has no value", text.substr(start, end - start));
    text.replace(start, end - start, variable->second);
    start += variable->second.size();
  }
  return text;
}

double ParseNumber(const std::string& text) {
  double number = 0;
  if (!YAML::convert<double>::decode(YAML::Node(text), number)) Fail("\"{}\" is not a number", text);
  return number;
}

double ParseAmount(const std::string& text) {
  const double amount = ParseNumber(text);
  if (amount < 0) Fail("{} cannot be negative", text);
  return amount;
}

size_t CountVariants(const YAML::Node& recipe) {
  // The longest list decides: three pitches and two speeds make three variants. Plain values have
  // size 0 and add none. A recipe that is not a map also counts 0, which leaves the error to
  // ReadLayer.
  size_t count = 0;
  if (!recipe.IsMap()) return count;
  for (const auto& variable : recipe["with"]) count = std::max(count, variable.second.size());
  return count;
}

// Reads one variant of one recipe.
class RecipeReader {
 public:
  // Keeps references to both nodes, so a reader must not outlive them.
  RecipeReader(const YAML::Node& ownRecipes, const YAML::Node& sharedRecipes, size_t variantIndex)
      : own(ownRecipes), shared(sharedRecipes), variant(variantIndex) {}

  Recipe Read(const YAML::Node& node) const {
    Recipe recipe{.layer = ReadLayer(node, {}, 0)};
    // Loudness and loop come from the recipe being read and are taken as written, without
    // variables. Those of a recipe reached through `use` are accepted but have no effect.
    if (node["loudness"]) recipe.loudness = ParseNumber(node["loudness"].Scalar());
    if (node["loop"]) recipe.loop = ParseAmount(node["loop"].Scalar());
    return recipe;
  }

 private:
  // A recipe's own `with` gives defaults, which yield to its user's; a layer's overrides its surroundings.
  Variables Bind(const YAML::Node& node, const Variables& outer, bool asDefaults) const {
    Variables variables = outer;
    for (const auto& entry : node["with"]) {
      // If the user sets pitch to C, the used recipe's own pitch is skipped and C stays.
      if (asDefaults && outer.contains(entry.first.Scalar())) continue;
      const YAML::Node& values = entry.second;
      // Shorter lists repeat: the third variant, index 2, takes the first of two values. A plain
      // value serves every variant.
      const YAML::Node value = values.size() > 0 ? values[variant % values.size()] : values;
      // Values see the outer variables but not their neighbours in the same `with`, so the order
      // of entries does not matter.
      variables[entry.first.Scalar()] = Substitute(value.Scalar(), outer);
    }
    return variables;
  }

  YAML::Node Find(const std::string& name) const {
    // The file's own recipes come first and can replace a shared one of the same name, even for
    // shared recipes that use it.
    if (own[name]) return own[name];
    if (shared[name]) return shared[name];
    Fail("no recipe is named {}", name);
  }

  Layer ReadLayer(const YAML::Node& node, const Variables& outer, int depth, bool used = false) const {
    if (!node.IsMap()) Fail("a layer is a map");
    // A recipe that leads back to itself would recurse forever; the depth limit ends it, and also
    // bounds honest nesting.
    if (depth > kDeepestNesting) Fail("a recipe uses itself");
    const Variables variables = Bind(node, outer, used);
    Layer layer;
    const std::map<std::string, std::string*> texts{{"synth", &layer.synth},           {"say", &layer.say},
                                                    {"notes", &layer.notes},           {"voice", &layer.voice},
                                                    {"instrument", &layer.instrument}, {"fx", &layer.fx}};
    const std::map<std::string, double*> amounts{{"tempo", &layer.tempo},     {"length", &layer.length},
                                                 {"attack", &layer.attack},   {"decay", &layer.decay},
                                                 {"release", &layer.release}, {"drive", &layer.drive}};
    for (const auto& entry : node) {
      // Lists and maps have no scalar text, so `with` and `layers` pass through here unharmed and
      // are handled by their own branches or by Bind.
      const std::string key = entry.first.Scalar(), text = Substitute(entry.second.Scalar(), variables);
      if (texts.contains(key)) {
        *texts.at(key) = text;
      } else if (amounts.contains(key)) {
        *amounts.at(key) = ParseAmount(text);
      } else if (key == "db") {
        layer.db = ParseNumber(text);
      } else if (key == "at") {
        layer.at.clear();
        for (const std::string& time : SplitWords(text)) layer.at.push_back(ParseAmount(time));
        if (layer.at.empty()) Fail("`at` needs times, separated by spaces");
      } else if (key == "use") {
        // The used recipe becomes a child, so this layer's own fields shape it a second time,
        // after its own. Passing true makes its `with` act as defaults.
        layer.layers.push_back(ReadLayer(Find(text), variables, depth + 1, true));
      } else if (key == "layers") {
        for (const YAML::Node& child : entry.second) layer.layers.push_back(ReadLayer(child, variables, depth + 1));
      } else if (key != "with" && !((depth == 0 || used) && (key == "loudness" || key == "loop"))) {
        Fail("unknown field \"{}\"", key);
      }
    }
    // Adds up how many sources are filled in; exactly one must be, since RenderSource follows a
    // single one. An empty `layers` list counts as none.
    if (!layer.synth.empty() + !layer.say.empty() + !layer.notes.empty() + !layer.layers.empty() != 1) {
      Fail("a layer needs one of synth, say, notes, use and layers");
    }
    return layer;
  }

  const YAML::Node& own;
  const YAML::Node& shared;
  size_t variant;
};

Audio Speak(const Layer& layer) {
  const TemporaryFolder scratch;
  std::vector<std::string> command = SplitWords("espeak-ng " + layer.voice);
  // The `--` ends the options, so speech that starts with a dash is still read as text.
  command.insert(command.end(), {"-w", scratch / "speech.wav", "--", layer.say});
  Run(command);
  return Audio::Load(scratch / "speech.wav", 1);
}

Audio Play(const Layer& layer) {
  // A tune in ABC notation. A plain note is a sixteenth and the tempo counts quarters, so at 120
  // it lasts 0.125 seconds. Drums need channel 10, which General MIDI keeps for percussion.
  Audio audio = RenderScore(
      fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI {}\n%%MIDI beat 110 110 110 1\n{}\n", layer.tempo,
                  layer.instrument == "drums" ? "channel 10" : "program " + layer.instrument, layer.notes));
  Audio mono;
  // Sums each left and right pair into one sample. The sum may pass full scale, which does no harm
  // in floats, as Layer::Render sets the peak later.
  for (size_t i = 0; i + 1 < audio.samples.size(); i += 2)
    mono.samples.push_back(audio.samples[i] + audio.samples[i + 1]);
  return mono;
}

Audio RenderSource(const Layer& layer) {
  if (!layer.synth.empty()) return Audio::Synthesize(layer.synth);
  if (layer.layers.empty()) {
    Audio audio = layer.say.empty() ? Play(layer) : Speak(layer);
    // Silence before the first sound goes here, so that length and attack count from what is
    // heard.
    audio.TrimSilence();
    return audio;
  }
  Audio mix;
  for (const Layer& child : layer.layers) {
    const Audio audio = child.Render();
    // One rendering serves all its start times: "0 0.5" lays two copies half a second apart,
    // measured from the start of the parent.
    for (const double time : child.at) mix.Mix(audio, time);
  }
  return mix;
}

}  // namespace

std::string Layer::Fingerprint() const {
  // Covers the fields that Render uses. A new field that alters the sound must be added here, or
  // layers that differ in it would share a fingerprint.
  std::string text = fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n{} {} {} {} {} {} {} at {}", synth, say, notes, voice,
                                 instrument, fx, tempo, length, attack, decay, release, drive, db, fmt::join(at, " "));
  // The parentheses keep nesting apart, so a grandchild does not read like a second child.
  for (const Layer& child : layers) text += "(" + child.Fingerprint() + ")";
  return text;
}

Audio Layer::Render() const {
  Audio audio = RenderSource(*this);
  // The order matters: cutting comes before the fade out, so the fade lands on the new end, and
  // effects come last, so a reverb's tail is neither cut nor faded. A length of 0 keeps the whole
  // sound.
  if (length > 0) audio.Truncate(length);
  audio.FadeIn(attack);
  if (decay > 0) audio.Decay(attack, decay);
  audio.FadeOut(release);
  if (drive > 0) audio.Saturate(drive);
  if (!fx.empty()) audio.Apply(fx);
  audio.TrimSilence();
  if (audio.Peak() == 0) Fail("has a layer that is silent");
  // Sets the peak itself to `db`, so -6 ends near 0.5 whatever the earlier steps did to the level.
  // The peak is the divisor, hence the check for silence above.
  audio.Amplify(FromDecibels(db) / audio.Peak());
  return audio;
}

Audio Recipe::Render() const {
  Audio audio = layer.Render();
  // Folding adds the tail onto the beginning and so changes the level; loudness is therefore set
  // after it. A loop of 0 leaves the sound to play once.
  if (loop > 0) audio.FoldIntoLoop(loop);
  audio.SetLoudness(loudness, kLoudnessSeconds);
  return audio;
}

std::map<std::string, Recipe> ParseRecipes(const std::string& yaml, const std::string& shared) {
  const YAML::Node own = YAML::Load(yaml), sharedRecipes = YAML::Load(shared);
  std::map<std::string, Recipe> recipes;
  for (const auto& entry : own) {
    const std::string name = entry.first.Scalar();
    // Names with a leading underscore make no sound of their own, but Find still reaches them for
    // `use`.
    if (name.starts_with('_')) continue;
    try {
      const size_t variants = CountVariants(entry.second);
      for (size_t i = 0; i < std::max<size_t>(variants, 1); ++i) {
        const std::string numbered = variants > 0 ? fmt::format("{}_{}", name, i + 1) : name;
        // Numbering can cause a clash: "hit" with two variants makes hit_1 and hit_2, and another
        // recipe may be called hit_1.
        if (recipes.contains(numbered)) Fail("two sounds are named {}", numbered);
        recipes[numbered] = RecipeReader(own, sharedRecipes, i).Read(entry.second);
      }
    } catch (const std::exception& error) {
      // yaml-cpp counts lines from 0. The first recipe that fails ends the parsing of the whole
      // file.
      Fail("line {}: {}: {}", entry.first.Mark().line + 1, name, error.what());
    }
  }
  return recipes;
}

}  // namespace bake
