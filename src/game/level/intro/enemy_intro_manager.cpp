/*
 * Finds the card for a stage and level and fills a panel with it. Name, description and skulls
 * come from the entry, the bars from the stats of the enemy's own prefab set against the
 * configured maximums, and the figure is a new rig scaled into its frame. Closing turns off the
 * manager's whole object, not just the panel, and then runs OnCompletedCloseBtn.
 */
#include "game/level/intro/enemy_intro_manager.h"

#include "engine/animation/skeleton.h"
#include "game/bosses/base_boss.h"
#include "game/core/game_config.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/enemies/base_enemy.h"

namespace {

constexpr float kBossDamageFactor = 10;

}  // namespace

void EnemyIntro::Describe(Fields& fields) {
  fields.Required("stageIndex", stageIndex);
  fields.Required("levelIndex", levelIndex);
  fields.Required("zombieName", zombieName);
  fields.Required("textAsset", textAsset);
  fields.Required("level", level);
  fields.Required("zombiePrefab", zombiePrefab);
  fields.Required("figure", figure);
  fields.Optional("animClip", animClip);
}

void EnemyIntroBehaviour::Describe(Fields& fields) {
  fields.Required("figureFrame", figureFrame);
  fields.Required("txtName", txtName);
  fields.Required("txtDescription", txtDescription);
  fields.Required("skullRow", skullRow);
  fields.Required("damRate", damRate);
  fields.Required("healthRate", healthRate);
  fields.Required("speedRate", speedRate);
}

void EnemyIntroBehaviour::Intro(const EnemyIntro& entry) {
  ShowFigure(entry);
  txtDescription->text = entry.textAsset;
  txtName->text = entry.zombieName;

  const auto enemy = entry.zombiePrefab->GetComponent<BaseEnemy>();
  // A boss's damage is multiplied before it is compared, so a boss with damage 5 is rated like an
  // ordinary enemy with 50.
  damRate->fill =
      Fraction(enemy->damage * (enemy.As<BaseBoss>() ? kBossDamageFactor : 1), GameConfig::Instance().maxZombieDam);
  healthRate->fill = Fraction(enemy->maxHealth, GameConfig::Instance().maxZombieHealth);
  speedRate->fill = Fraction(enemy->speed, GameConfig::Instance().maxZombieSpeed);

  const int skulls = static_cast<int>(skullRow.size());
  // Hides the skulls from the entry's level onwards. In a row of 6, level 3 hides indices 3 to 5
  // and leaves three; level 6 or more is cut to 5, so the last is still hidden. A negative level
  // hides them all, and an empty row skips the loop.
  for (int i = std::max(0, std::min(entry.level, skulls - 1)); i < skulls; ++i) skullRow[i]->SetActive(false);
}

void EnemyIntroBehaviour::ShowFigure(const EnemyIntro& entry) {
  for (const auto& earlier : figureFrame->Children()) earlier->Destroy();
  const auto figure = Instantiate(entry.figure, {.parent = figureFrame});
  const auto skeleton = figure->GetComponent<Skeleton>();
  skeleton->unscaled = true;
  skeleton->SetAnimation(0, entry.animClip, true);

  const Rect bounds = skeleton->Figure().rig->bounds;
  const Vec2 room = figureFrame->Size() / bounds.Size();
  // The smaller ratio makes the figure fit both ways. A frame of 200 by 300 around bounds of 100
  // by 100 gives 2 and 3, so 2 is used, times the scale that the figure came with.
  const float scale = std::min(room.x, room.y) * figure->LocalScale().x;
  figure->SetLocalScale(scale);
  // The bounds need not be centred on the rig's origin, so their scaled centre is taken off: a
  // centre of (0, 50) at scale 2 lowers the local y by 100.
  figure->SetLocalPosition(figure->LocalPosition() - bounds.Center() * scale);
}

void EnemyIntroManager::Describe(Fields& fields) {
  fields.Required("panel", panel);
  fields.Required("closeBtn", closeBtn);
  fields.Required("enemyIntroBehaviour", enemyIntroBehaviour);
  fields.Optional("sound", sound);
  fields.Optional("enemyIntros", enemyIntros);
}

void EnemyIntroManager::Show(int stageIndex, int levelIndex) {
  const EnemyIntro* entry = IntroOf(stageIndex, levelIndex);
  // Without an entry nothing opens and OnCompletedCloseBtn is not run, so a caller that waits for
  // the closing must ask HasEnemyIntro first.
  if (!entry) return;
  panel->SetActive(true);
  enemyIntroBehaviour->Object().SetActive(true);
  enemyIntroBehaviour->Intro(*entry);
  SoundManager::Instance()->PlaySound(sound);
}

void EnemyIntroManager::Close() {
  Object().SetActive(false);
  OnCompletedCloseBtn();
}

// The result points into enemyIntros and holds only while that list is unchanged.
const EnemyIntro* EnemyIntroManager::IntroOf(int stageIndex, int levelIndex) const {
  const auto found = std::find_if(enemyIntros.rbegin(), enemyIntros.rend(), [&](const EnemyIntro& entry) {
    return entry.stageIndex == stageIndex && entry.levelIndex == levelIndex;
  });
  return found == enemyIntros.rend() ? nullptr : &*found;
}
