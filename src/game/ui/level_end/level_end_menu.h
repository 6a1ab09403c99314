#pragma once

#include <string>

#include "engine/ui/button.h"
#include "game/ui/framework/menu.h"
#include "game/ui/level_end/double_reward.h"
#include "game/ui/widgets/number_counter_effect.h"

class Intent;

// What the victory and game-over screens share: the counters, the video that doubles the reward, and the two exits.
class LevelEndMenu : public Menu {
 public:
  void Describe(Fields& fields) override;
  void SaveCurrentTime() { reward.SaveCurrentTime(); }

 protected:
  void OnEnable() override;
  void Init(int score, int gold, int ruby, bool isDoubledReward);

  // Whether the offer is due for that loot and its video loaded.
  virtual bool IsVideoOnOffer(int gold, int ruby) const = 0;
  virtual void OnVideoClick() = 0;
  virtual void OnVideoPaid() = 0;
  virtual void OnMenuClick() = 0;

  void RequestVideo(const char* analyticsEvent);
  // Switches every button off. False when an exit has been taken already.
  bool BeginLeaving();
  void LeaveForStageMenu(bool isNextLevel, const char* analyticsEvent);

  Ref<NumberCounterEffect> txtScore;
  Ref<NumberCounterEffect> txtGold;

 private:
  void OnStart() override;
  void OnVideoEnd(bool isCompleted);
  void Retry();
  void Leave(const Intent& intent, const char* analyticsEvent);

  Ref<NumberCounterEffect> txtRuby;
  Ref<Button> btnRetry;
  Ref<Button> btnMenu;
  Ref<Button> btnX2Coin;
  std::string targetRetrySceneName;
  std::string targetMenuSceneName;
  DoubleReward reward;
  // The video button is waiting for the level's interval.
  bool isBtnCoinDisabled = false;
  bool isLeaving = false;
};
