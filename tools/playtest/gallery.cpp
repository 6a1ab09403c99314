/*
 * Draws the picture gallery in two passes. The first plays the scripts, each run with a driver of
 * its own, at one size or at all the listed ones. The second gathers the distinct pairs of rig and
 * clip set from the templates and lays each pair out as a sheet of poses, captured in screenfuls
 * and joined into one image. Script failures and template errors collect in one set, which is
 * thrown at the end.
 */
#include "playtest/gallery.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/content/content_files.h"
#include "engine/render/screen.h"
#include "playtest/check.h"
#include "playtest/script.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

constexpr glm::ivec2 kAllSizes[] = {{1280, 720}, {1024, 768}, {2400, 1080}};
// A sheet has a row for each clip, and is captured a screenful at a time.
constexpr int kPoses = 8;
constexpr int kRowsAScreen = 4;

void RunAtEachSize(Options options, const fs::path& file, std::set<std::string>& errors) {
  const std::string script = ReadScript(file);
  // The mark counts only as the very first characters of the script.
  const bool wantsAll = script.starts_with("# sizes: all");
  // Kept aside because the loop overwrites the option; otherwise the second size would nest its
  // folder inside the first one's.
  const fs::path saves = options.saveDirectory;
  for (const glm::ivec2 size :
       wantsAll ? std::vector(std::begin(kAllSizes), std::end(kAllSizes)) : std::vector{options.size}) {
    options.size = size;
    options.shotSuffix = wantsAll ? fmt::format("-{}x{}", size.x, size.y) : "";
    if (!saves.empty()) {
      options.saveDirectory = saves / (file.stem().string() + options.shotSuffix);
      // The folder, such as map-1024x768 for map.play, may hold the save of an earlier gallery,
      // which the script must not start from.
      fs::remove_all(options.saveDirectory);
    }
    // Caught inside the loop, so a failure at one size leaves the others to run. Exceptions that
    // are not a Failure end the gallery.
    try {
      Driver driver(options);
      RunScript(driver, script, file.filename().string() + options.shotSuffix);
    } catch (const Failure& failure) {
      errors.insert(failure.what());
    }
  }
}

void AddRow(Ref<SceneObject> sheet, int row, const Rig& rig, const AnimationSet& clips, const Clip& clip) {
  // Half a cell is left free on the right, where a figure that falls that way lands.
  const Vec2 cell = Screen::Size() / Vec2{kPoses + 0.5f, kRowsAScreen};
  // The origin is the middle of the screen with y upwards, so this is the row's top left corner,
  // one cell lower for each row.
  const Vec2 corner{-Screen::Size().x / 2, Screen::Size().y / 2 - cell.y * static_cast<float>(row)};
  const Vec2 room = cell * 0.7f / rig->bounds.Size();
  // The figure fits in 70% of its cell both ways, and a small one grows by half at most.
  const float scale = std::min({room.x, room.y, 1.5f});
  const Template figure = Template::FromText(
      fmt::format("{{RigRenderer: {}, Animator: {{clips: {}, speed: 0, ignoreEvents: true}}, scale: {}}}", rig.Name(),
                  clips.Name(), scale));
  // The eight poses start at 0, 1/7 and so on up to 1, so both ends of the clip are shown. Speed 0
  // holds them there.
  for (int pose = 0; pose < kPoses; ++pose) {
    const Vec2 center = corner + cell * Vec2{pose + 0.5, -0.55};
    // A rig's origin need not be the middle of its bounds, so the scaled offset is taken off to
    // centre what is seen.
    const auto animator = Instantiate(figure, {sheet, center - rig->bounds.Center() * scale})->GetComponent<Animator>();
    // The second start leaves nothing else to blend out of.
    for (int i = 0; i < 2; ++i) animator->Restart(clip.name, static_cast<float>(pose) / (kPoses - 1));
  }
  const Template caption = Template::FromText("Text: {size: 28, align: Left, verticalAlign: Top}");
  Instantiate(caption, {sheet, corner + Vec2{8, -4}})->GetComponent<Text>()->text = clip.name;
}

platform::Image DrawSheet(Driver& driver, const Rig& rig, const AnimationSet& clips) {
  const Template blank = Template::FromText(R"({Canvas: {}, Image: {color: "#6b7480"}})");
  platform::Image whole;
  const int count = static_cast<int>(clips->clips.size());
  for (int first = 0; first < count; first += kRowsAScreen) {
    const int rows = std::min(kRowsAScreen, count - first);
    const Ref<SceneObject> sheet = Instantiate(blank);
    for (int row = 0; row < rows; ++row) AddRow(sheet, row, rig, clips, clips->clips[first + row]);
    const platform::Image part = driver.Capture();
    // Only the filled rows are kept. Ten clips make screenfuls of 4, 4 and 2 rows, and the last
    // gives half its height.
    const int height = part.size.y * rows / kRowsAScreen;
    whole.size = {part.size.x, whole.size.y + height};
    // The parts are equally wide, so putting one's pixels after the other's stacks them from top
    // to bottom.
    whole.pixels.insert(whole.pixels.end(), part.pixels.begin(), part.pixels.begin() + part.size.x * height);
    // It must be gone before the next capture, or the old rows would still be in the scene with
    // the new ones.
    sheet->DestroyNow();
  }
  return whole;
}

// A figure is a rig with the clips that some template plays on it.
void DrawFigures(Options options, std::set<std::string>& errors) {
  options.size = Screen::kDesignSize;
  Driver driver(options);
  // No scene is loaded, so only the sheet is in the picture.
  driver.LaunchEmpty();
  std::map<std::string, std::pair<Rig, AnimationSet>> figures;
  for (const Template& each : LoadAllTemplates(errors)) {
    for (const Ref<RigRenderer>& renderer : each->GetComponentsInChildren<RigRenderer>(Inactive::Include)) {
      const Ref<ClipPlayer> player = renderer->GetComponent<ClipPlayer>();
      if (!renderer->rig || !player || !Content::Exists("animations/" + player->Clips().Name() + ".yaml")) continue;
      std::string name = renderer->rig.Name() + "--" + player->Clips().Name();
      // Content names may hold slashes, which would otherwise name folders that do not exist.
      std::ranges::replace(name, '/', '-');
      // Templates that share a rig and clips fall on the same key, so the pair is drawn once.
      figures[name] = {renderer->rig, player->Clips()};
    }
  }
  const fs::path folder = options.shotDirectory / "figures";
  fs::create_directories(folder);
  for (const auto& [name, figure] : figures) {
    DrawSheet(driver, figure.first, figure.second).SavePng(folder / (name + ".png"));
  }
}

}  // namespace

void RunGalleryScripts(const Options& options, const fs::path& scripts, std::set<std::string>& errors) {
  // A directory is listed in no set order; the set sorts the paths, so runs follow the same order.
  for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(scripts), {})) {
    if (file.extension() == ".play") RunAtEachSize(options, file, errors);
  }
}

void MakeGallery(Options options, const fs::path& scripts, const fs::path& folder) {
  options.shotDirectory = folder;
  std::set<std::string> errors;
  RunGalleryScripts(options, scripts, errors);
  // The scripts' drivers are gone by now, which matters because this makes another and only one
  // may exist.
  DrawFigures(options, errors);
  if (!errors.empty()) throw Failure(fmt::format("{}", fmt::join(errors, "\n")));
}

}  // namespace playtest
