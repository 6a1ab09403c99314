/*
 * Shows one stage's level buttons with their locks and stars, and celebrates the last finished
 * level once. Show sets the stage before Fill and Celebrate, which both read it, and Celebrate
 * comes second because it looks at the locks that Fill has just set. A level that has just become
 * playable is locked again for show, and `unlocking` holds its button until FinishUnlocking opens
 * it. A click on an unlocked level stores the selection and goes on to the equip screen.
 */
#include "game/ui/menus/stage_menu.h"

#include "engine/animation/animator.h"
#include "game/core/game_config.h"
#include "game/core/player_prefs_manager.h"
#include "game/core/scenes/loading_controller.h"
#include "game/level/flow/level_manager.h"
#include "game/services/one_tracker.h"
#include "game/ui/equip/equip_menu.h"
#include "game/ui/menus/bank_menu.h"

namespace {

// Seconds between the finished level's animation and the unlocking of the next.
constexpr float kUnlockDelay = 1.5f;

}  // namespace

void StageMenu::Show(int stage) {
  if (stage < 1) return;
  const Ref<StageMenu> menu = Open();
  menu->stage = stage;
  menu->Fill();
  menu->Celebrate();
  OneTracker::Instance()->TriggerEvent(fmt::format(FireBaseEvent::EVENT_OPEN_STAGE, stage));
}

void StageMenu::Describe(Fields& fields) {
  Menu::Describe(fields);
  fields.Required("title", title);
  fields.Required("topBarMenu", topBarMenu);
  fields.Required("defaultImages", defaultImages);
  fields.Required("demoStageImage", demoStageImage);
  fields.Required("demoStageSprites", demoStageSprites);
  fields.Required("backdrop", backdrop);
  fields.Required("backdropSprites", backdropSprites);
  fields.Required("levelButtons", levelButtons);
  fields.Required("notificationPanel", notificationPanel);
  fields.Optional("stageTitle", stageTitle);
  fields.Optional("unlockSound", unlockSound);
  fields.State("stage", stage);
}

void StageMenu::OnCreate() {
  ScreenOf::OnCreate();
  topBarMenu->BtnLeftAction = &StageMenu::Hide;
  topBarMenu->BtnRubyAction = [] { BankMenu::Show("stage_menu_topbar_ruby"); };
  topBarMenu->BtnGoldAction = [] { BankMenu::Show("stage_menu_topbar_gold"); };
  // Levels count from 1 and the buttons from 0. Each handler keeps its own copy of the level.
  for (int level = 1; level <= std::ssize(levelButtons); ++level) {
    levelButtons[level - 1]->GetButton()->onClick.Add(this, [this, level] { OnLevelButtonClick(level); });
  }
}

// A stage beyond the end of a list is allowed: the title becomes empty, while the two pictures
// stay as they were. With six titles, stage 6 reads index 5 and stage 7 gets none.
void StageMenu::Fill() {
  const bool isAvailable = stage <= GameConfig::Instance().maxStageAvailable;
  title->text = stage <= std::ssize(stageTitle) ? stageTitle[stage - 1] : "";
  if (stage <= std::ssize(demoStageSprites)) demoStageImage->sprite = demoStageSprites[stage - 1];
  if (stage <= std::ssize(backdropSprites)) backdrop->sprite = backdropSprites[stage - 1];
  notificationPanel->SetActive(!isAvailable);

  const std::optional<StageData> records = LevelManager::GetStageData(stage);
  for (int level = 1; level <= std::ssize(levelButtons); ++level) {
    LevelButton& button = *levelButtons[level - 1];
    button.SetDefaultImages(defaultImages);
    button.SetLocked(!isAvailable || !LevelManager::IsLevelUnlocked(stage, level));
    if (const auto record = LevelManager::GetLevelData(records, level)) {
      button.ShowStar(true);
      button.SetStars(record->stars);
    }
  }
}

void StageMenu::OnLevelButtonClick(int level) {
  // Asks LevelManager rather than the button, whose lock may be there only for the celebration.
  if (!LevelManager::IsLevelUnlocked(stage, level)) return;
  PlayerPrefsManager::SetSelectedStage(stage);
  PlayerPrefsManager::SetSelectedLevel(level);
  EquipMenu::ShowEquip(stage, level);
}

void StageMenu::Celebrate() {
  LastFinishedLevelInfo last = PlayerPrefsManager::GetLastFinishedLevelInfo();
  // `last.level` counts from 1, so as an index it already means the next level's button. With 10
  // buttons, level 9 leads to index 9, the tenth, while level 10 has no next level and is not
  // celebrated.
  const bool hasNextLevel = last.level >= 1 && last.level < std::ssize(levelButtons);
  if (last.stage != stage || !hasNextLevel || last.IsActived || last.star == -1) return;
  // Stored before anything plays, so a celebration that is cut short does not come back at the
  // next opening.
  last.IsActived = true;
  PlayerPrefsManager::SetLastFinishedLevelInfo(last);

  const Ref<LevelButton> next = levelButtons[last.level];
  // Unlocked but without a record means that the next level is newly open. One that has been
  // finished before keeps its look, and only the finished level is animated.
  if (!next->IsLocked() && !LevelManager::GetLevelData(stage, last.level + 1)) {
    unlocking = next;
    unlocking->SetLocked(true);
  }
  StartRoutine(PlayCelebration(levelButtons[last.level - 1]));
}

Routine StageMenu::PlayCelebration(Ref<LevelButton> finished) {
  co_await LoadingController::WaitForOpening();
  finished->GetComponent<Animator>()->Restart("show");
  co_await Seconds(kUnlockDelay);
  // Empty when there was no new level to open, or when OnEnable has finished the unlocking during
  // the wait.
  if (!unlocking) co_return;
  unlocking->GetComponent<Animator>()->Restart("active_new_level");
  SoundManager::Instance()->PlaySound(unlockSound);
  FinishUnlocking();
}

void StageMenu::FinishUnlocking() {
  // Called both by the routine and by OnEnable, so it may find nothing waiting.
  if (unlocking) unlocking->SetLocked(false);
  unlocking = {};
}
