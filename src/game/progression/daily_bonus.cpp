/*
 * Records daily claims and pays them in a separate step. ClaimDailyBonus stores the reward as a
 * debt beside the claim count and date, and PayWhatIsOwed later turns the debt into money and
 * clears it. The chest animation pays midway through its reveal, and its OnDisable and the
 * controller's OnStart pay as well, so whichever comes first settles the debt and the others find
 * nothing. All of them share the state in the player prefs, so none has to know about the others.
 */
#include "game/progression/daily_bonus.h"

#include "game/core/helpers/clocks.h"
#include "game/core/player_prefs_manager.h"
#include "game/progression/daily_bonus_menu.h"

namespace {

constexpr char kClaimCountKey[] = "daily_bonus";
constexpr char kClaimDayKey[] = "daily_bonus_day";
constexpr char kOwedGoldKey[] = "daily_bonus_owed_gold";
constexpr char kOwedRubyKey[] = "daily_bonus_owed_ruby";
constexpr int kChestTrack = 1;

// Reads a debt and clears it in one go, which is what makes repeated payments harmless: with 50
// owed, the first call returns 50 and the next returns 0.
int TakeOwed(const char* key) {
  const int amount = PlayerPrefsManager::GetInt(key);
  if (amount != 0) PlayerPrefsManager::SetInt(key, 0);
  return amount;
}

std::string CellText(ZxCoin coin) {
  // A single currency is shown as a bare number, since the cell has an icon: 50 gold gives "+50".
  // Only a reward with both names them, on two lines. An empty reward gives "+0".
  if (coin.ruby <= 0 || coin.gold <= 0) return fmt::format("+{}", coin.ruby <= 0 ? coin.gold : coin.ruby);
  return fmt::format("+{} golds\n+{} rubys", coin.gold, coin.ruby);
}

std::string RevealText(ZxCoin coin) {
  const std::string gold = fmt::format("+{} golds", coin.gold);
  const std::string rubies = fmt::format("+{} rubies", coin.ruby);
  // Also taken when both amounts are zero, which gives "+0 golds" and not an empty text.
  if (coin.ruby <= 0) return gold;
  return coin.gold <= 0 ? rubies : gold + "\n" + rubies;
}

}  // namespace

int DailyBonus::ClaimCount() { return std::max(PlayerPrefsManager::GetInt(kClaimCountKey), 0); }

bool DailyBonus::CanClaim() { return PlayerPrefsManager::GetString(kClaimDayKey) != TimeUtilities::GetDateStamp(); }

void DailyBonus::ClaimDailyBonus(ZxCoin reward) {
  // Has to come first, because the next two lines overwrite any debt left from an earlier claim.
  PayWhatIsOwed();
  PlayerPrefsManager::SetInt(kOwedGoldKey, reward.gold);
  PlayerPrefsManager::SetInt(kOwedRubyKey, reward.ruby);
  PlayerPrefsManager::SetInt(kClaimCountKey, TruncateToInt(ClaimCount() + 1.0));
  PlayerPrefsManager::SetString(kClaimDayKey, TimeUtilities::GetDateStamp());
}

void DailyBonus::PayWhatIsOwed() {
  // Both debts are cleared while the argument is being built, before the money is added.
  MoneySystem::Instance().AddZxCoin({TakeOwed(kOwedGoldKey), TakeOwed(kOwedRubyKey)});
}

void DailyBonus::Describe(Fields& fields) {
  fields.Required("image", image);
  fields.Required("reward", reward);
}

void DailyBonusItem::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("checkedIcon", checkedIcon);
  fields.Required("day", day);
  fields.Optional("reward", reward);
}

void DailyBonusItem::SetBonus(const DailyBonus& bonus) {
  icon->sprite = bonus.image;
  // The text is optional, so a cell may show its day by the icon alone.
  if (reward) reward->text = CellText(bonus.reward);
}

void DailyBonusAnim::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("reward", reward);
  fields.Required("dailyBonusOpenAnim", dailyBonusOpenAnim);
  fields.Required("animationStart", animationStart);
  fields.Required("animationNormal", animationNormal);
  fields.Required("animationOpen", animationOpen);
  fields.Required("animationOpen4ever", animationOpen4ever);
  fields.Required("animationClose", animationClose);
  fields.Required("animationEnd", animationEnd);
  fields.Optional("soundShake", soundShake);
  fields.Optional("soundOpen", soundOpen);
  fields.Optional("soundReward", soundReward);
}

void DailyBonusAnim::ShowReward(const DailyBonus& bonus) {
  // Switching the object off cuts short a chest that is still playing, and its OnDisable then pays
  // what is owed. The object is switched on again below, before the new animations are queued.
  StopAllAnimations();
  icon->sprite = bonus.image;
  reward->text = RevealText(bonus.reward);
  Object().SetActive(true);

  Skeleton& chest = *dailyBonusOpenAnim;
  chest.ClearTrack(0);
  chest.SetAnimation(kChestTrack, animationStart, false);
  chest.AddAnimation(kChestTrack, animationNormal, false).onStart = {
      this, [this] { SoundManager::Instance()->PlaySound(soundShake); }};
  // The reveal is tied to the start of this animation and not to a fixed delay, so it stays in
  // step however long the two before it last.
  chest.AddAnimation(kChestTrack, animationOpen, false).onStart = {this,
                                                                   [this] { StartRoutine(PlayShowRewardAnim()); }};
  // Loops, holding the chest open until RewardEnd replaces it with the closing animation.
  chest.AddAnimation(kChestTrack, animationOpen4ever, true);
}

// Counted from the start of the opening, the reward appears at 0.5 seconds, is paid at 1, begins
// to hide at 3, and the chest starts to close at 3.5.
Routine DailyBonusAnim::PlayShowRewardAnim() {
  const auto animator = GetComponent<Animator>();
  SoundManager::Instance()->PlaySound(soundOpen);
  co_await RealSeconds(0.5f);
  if (animator) animator->Play("show_reward");
  co_await RealSeconds(0.5f);
  SoundManager::Instance()->PlaySound(soundReward);
  DailyBonus::PayWhatIsOwed();
  co_await RewardEnd();
}

Routine DailyBonusAnim::RewardEnd() {
  co_await RealSeconds(2);
  if (const auto animator = GetComponent<Animator>()) animator->Play("hide_reward");
  co_await RealSeconds(0.5f);
  dailyBonusOpenAnim->SetAnimation(kChestTrack, animationClose, false);
  // Switching the object off only when the last animation completes lets the chest finish closing.
  dailyBonusOpenAnim->AddAnimation(kChestTrack, animationEnd, false).onComplete = {this,
                                                                                   &DailyBonusAnim::StopAllAnimations};
}

void DailyBonusController::Describe(Fields& fields) {
  fields.Method("ShowDialogFromMapMenu", &DailyBonusController::ShowDialogFromMapMenu);
}

void DailyBonusController::ShowDialogFromMapMenu() {
  // Further presses during the half-second wait are ignored, so they cannot queue a second menu.
  if (!opening.IsRunning()) opening = StartRoutine(ShowDialogSoon());
}

Routine DailyBonusController::ShowDialogSoon() {
  co_await Seconds(0.5f);
  DailyBonusMenu::Show("map_menu");
}
