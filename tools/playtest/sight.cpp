/*
 * Works out from the live scene what can be seen and where a touch would land. Visibility combines
 * alpha multiplied up the parents with a rectangle cut down by the screen and by each clip;
 * ReachOf adds hit tests at a few points of what is left. FollowPath starts from a class name and
 * walks through fields and indices to a value or an object. Dump prints these answers as text.
 * Nothing is kept between calls, so an answer holds only for the moment it was asked.
 */
#include "playtest/sight.h"

#include <fmt/core.h>

#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui.h"
#include "playtest/words.h"

namespace playtest {
namespace {

// A product of alphas below this counts as hidden; exactly 0.25 still counts as visible.
constexpr float kFaintest = 0.25f;

// Alphas multiply up to the root, so 0.5 under a parent of 0.4 gives 0.2, which is below
// kFaintest.
float Opacity(const SceneObject& object) { return object.tint.a * (object.Parent() ? Opacity(*object.Parent()) : 1); }

// The part of a Screen rectangle of the object that the screen's edges and its clips leave.
std::optional<Rect> Unclipped(const SceneObject& object, Rect rect) {
  const auto cut = [&](const Rect& clip) { rect = {glm::max(rect.min, clip.min), glm::min(rect.max, clip.max)}; };
  cut({{}, Screen::Size()});
  for (const SceneObject* each = &object; each; each = each->Parent().Get()) {
    if (each->GetComponent<ClipRect>()) cut(Ui::ScreenRect(*each));
  }
  // A rectangle that merely touches an edge survives with zero width or height, so a caller that
  // minds must test the size. Nothing is left once min passes max.
  return rect.min.x <= rect.max.x && rect.min.y <= rect.max.y ? std::optional(rect) : std::nullopt;
}

Rect ScreenBounds(const Text& text) {
  const Rect bounds = text.Bounds();
  return {Ui::WorldToScreen(text.Object(), bounds.min), Ui::WorldToScreen(text.Object(), bounds.max)};
}

// Whether a touch that lands on `hit` is one on the object or its control.
bool GetsThrough(Ref<SceneObject> hit, const SceneObject& object, Ref<Selectable> control) {
  // The hit may be a child of the control, such as its label, so the controls are compared and not
  // the objects.
  if (control) return hit && hit->GetComponentInParent<Selectable>() == control;
  // Without a control, hitting nothing or something on the same canvas is fine; only another
  // canvas is in the way.
  return !hit || hit->GetComponentInParent<Canvas>() == object.GetComponentInParent<Canvas>();
}

const ComponentType& TypeNamed(const std::string& name) {
  const ComponentType* type = ComponentType::Named(name);
  if (!type) throw Failure(fmt::format("there is no component class named '{}'", name));
  return *type;
}

std::string Quoted(const Text& text) {
  std::string quoted = "\"";
  // A line break or a quote is written as the escape that TakeQuoted reads back, which also keeps
  // each label on one line of the dump.
  for (const char each : text.PlainText()) quoted += each == '\n' ? "\\n" : each == '"' ? "\\\"" : std::string(1, each);
  return quoted + "\"";
}

std::string Place(Vec2 screenPoint) {
  const Vec2 point = ToScript(screenPoint);
  return fmt::format("{:4.0f} {:4.0f}", point.x, point.y);
}

}  // namespace

Vec2 ToScreen(Vec2 scriptPoint) {
  // Script y runs down and Screen y runs up, so y is flipped before scaling. On a 960 x 540
  // screen, (100, 80) becomes (100, 1000) and then (50, 500).
  return Vec2{scriptPoint.x, Screen::kDesignSize.y - scriptPoint.y} * (Screen::Size() / Screen::kDesignSize);
}

Vec2 ToScript(Vec2 screenPoint) {
  return Vec2{screenPoint.x, Screen::Size().y - screenPoint.y} * (Screen::kDesignSize / Screen::Size());
}

std::vector<Ref<Text>> VisibleTexts() {
  auto texts = FindAll<Text>();
  std::erase_if(texts, [](const Ref<Text>& text) {
    if (!text->IsRunning() || text->text.empty() || text->visibleCharacters == 0) return true;
    const auto shown = Unclipped(text->Object(), ScreenBounds(*text));
    return Opacity(text->Object()) * text->color.a < kFaintest || !shown || shown->Size().x == 0;
  });
  return texts;
}

Reach ReachOf(const SceneObject& object) {
  if (!object.IsActiveInHierarchy() || Opacity(object) < kFaintest) return {.obstacle = "it is hidden"};
  Ref<Selectable> control = object.GetComponentInChildren<Selectable>();
  // A control inside the object becomes the aim itself. One found above it, on the next line,
  // leaves the aim on the object, so these two lines must keep their order.
  const SceneObject& aim = control ? control->Object() : object;
  if (!control) control = object.GetComponentInParent<Selectable>();
  if (control && !control->IsInteractable()) return {.obstacle = "it is disabled"};
  const auto area = Unclipped(aim, Ui::ScreenRect(aim));
  if (!area) return {.obstacle = "it is off screen"};

  // The center is tried first, then points 0.3 of the size to each side, so a partly covered
  // object can still be reached. An area from x 0 to 100 is probed at 50, 20 and 80.
  for (const Vec2 offset : {Vec2{0, 0}, Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
    const Vec2 point = area->Center() + offset * area->Size() * 0.3f;
    if (GetsThrough(Ui::TopHitAt(point), object, control)) return {point};
  }
  // No probe got through, so whatever lies over the center is named as the obstacle.
  const Ref<SceneObject> cover = Ui::TopHitAt(area->Center());
  return {.obstacle = cover ? fmt::format("it is covered by '{}'", cover->Path()) : "touches pass through it"};
}

Ref<Component> FirstActive(const std::string& className) {
  const ComponentType& type = TypeNamed(className);
  const auto& index = World::Current().Index();
  Component* first = nullptr;
  // The index can be shorter than the class's number, which is treated as having no components.
  if (type.index >= index.size()) return {};
  for (Component* each : index[type.index]) {
    // The lowest Id wins, so the result does not depend on the order within the index.
    if (each->Object().IsActiveInHierarchy() && (!first || each->Id() < first->Id())) first = each;
  }
  return first;
}

PathEnd FollowPath(const std::string& path) {
  // A class in a namespace has a dot of its own.
  std::size_t at = path.find('.');
  // A lowercase first letter is taken for a namespace, so the class ends at the second dot:
  // "game.Menu.title" splits into "game.Menu" and "title".
  if (at != path.npos && std::islower(static_cast<unsigned char>(path[0]))) at = path.find('.', at + 1);
  PathEnd end{.referent = FirstActive(path.substr(0, at)).Get()};

  // Stops at the first missing link with both members empty, so a caller can ask again later; with
  // no active component it never starts.
  while (at != path.npos && (end.value || end.referent)) {
    // In "StageMenu.levelButtons[2]" the steps are "levelButtons" and then "2]". On the last step
    // next is npos, and substr clamps the huge length to the end.
    const std::size_t next = path.find_first_of(".[", at + 1);
    const std::string step = path.substr(at + 1, next - at - 1);
    if (path[at] == '[') {
      const auto index = step.ends_with(']') ? ParseNumber(step.substr(0, step.size() - 1)) : std::nullopt;
      if (!index || !end.value) throw Failure(fmt::format("'{}' has a bad index", path));
      end.value = end.value.type->Element(end.value.value, static_cast<std::size_t>(TruncateToInt(*index)));
    } else if (end.referent) {
      end.value = value_types::MemberOf(end.referent, step);
      if (!end.value) throw Failure(fmt::format("'{}' declares no field '{}'", path.substr(0, at), step));
    } else {
      end.value = end.value.type->Member(end.value.value, step);
    }
    // Must be renewed at each step, or the next field would be read from the previous object.
    end.referent = end.value ? end.value.type->Target(end.value.value) : nullptr;
    at = next;
  }
  return end;
}

std::string Dump() {
  std::string dump =
      fmt::format("scene {} at {:.2f} s, time scale {}\n", Scenes::ActiveName(), Time::RealNow(), Time::Scale());
  for (const Ref<Canvas>& canvas : FindAll<Canvas>()) {
    dump += fmt::format("screen {} (order {}):", canvas->Object().name, canvas->sortingOrder);
    for (const auto& component : canvas->Object().Components()) dump += " " + component->Type().name;
    dump += "\n";
  }
  for (const Ref<Text>& text : VisibleTexts()) {
    dump += fmt::format("text   {}  {}\n", Place(ScreenBounds(*text).Center()), Quoted(*text));
  }
  for (const Ref<Selectable>& control : FindAll<Selectable>()) {
    const auto point = ReachOf(control->Object()).point;
    const Ref<Text> label = control->Object().GetComponentInChildren<Text>();
    // Controls that cannot be tapped now are left out; the point printed for the others is one
    // where a touch got through.
    if (!point) continue;
    dump +=
        fmt::format("button {}  {}{}\n", Place(*point), control->Object().Path(), label ? " " + Quoted(*label) : "");
  }
  return dump;
}

}  // namespace playtest
