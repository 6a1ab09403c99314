#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/minigame/enemy.h"
#include "playtest/script.h"

namespace playtest {
namespace {

constexpr double kMostSecondsForTarget = 20;
// World units above its hole. A target is struck there once it has risen that far.
constexpr float kAimHeight = 1;

void Whack(Driver& driver, Words& words) {
  const std::string kind = words.Take();
  if (kind != "zombie" && kind != "hostage") throw Failure("expected zombie or hostage");
  Vec2 aim{};
  const auto isOneUp = [&] {
    for (const auto& target : FindAll<minigame::Enemy>()) {
      if (!target->hole) continue;
      const bool isZombie = target->Worth().enemyNumber > 0;
      const auto body = target->GetComponent<Collider>();
      aim = target->hole->Position() + Vec2{0, kAimHeight};
      // The margin is for one that is sinking.
      if (isZombie == (kind == "zombie") && body->IsEnabled() && body->Bounds().Contains(aim + Vec2{0, 0.3f}))
        return true;
    }
    return false;
  };
  for (int left = TruncateToInt(words.TakeNumber()); left > 0; --left) {
    if (!driver.WaitUntil(isOneUp, kMostSecondsForTarget)) throw Failure("no " + kind + " came up");
    driver.Tap(Target::At(Camera::Main()->WorldToScreen(aim)));
  }
}

}  // namespace

void AddMiniGameCommands(CommandTable& commands) { commands["whack"] = Whack; }

}  // namespace playtest
