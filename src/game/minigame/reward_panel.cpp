/*
 * Fills a row of boxes with gifts, lets the player press one, and plays out the reveal until the
 * main menu loads. A press locks the whole row and starts the chosen box, whose gift signals when
 * it has faded. Only then do the other boxes begin to open, and the countdown to the end starts.
 */
#include "game/minigame/reward_panel.h"

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "game/core/pool/spawner_manager.h"
#include "game/core/scenes/scene_loader.h"
#include "game/minigame/entry_gate.h"

namespace minigame {

// Numbers leave the pool as they are drawn, and once it runs dry it is refilled from the picks so
// far. For 5 numbers below 3 with default 0, the list may start 0, 2, 1, and the last two are
// drawn from those three again. A `defaultIndex` outside a non-empty list makes `at` throw at the
// first draw.
std::vector<int> RandomUtilities::GetIndexList(int num, int listLength, int defaultIndex) {
  std::vector<int> pool(listLength);
  std::iota(pool.begin(), pool.end(), 0);
  std::vector<int> picks;
  while (std::ssize(picks) < num && !pool.empty()) {
    picks.push_back(picks.empty() && defaultIndex != -1 ? pool.at(defaultIndex) : Random::Pick(pool));
    pool.erase(std::ranges::find(pool, picks.back()));
    if (pool.empty()) pool = picks;
  }
  return picks;
}

void GiftBox::Describe(Fields& fields) {
  fields.Required("btnGift", btnGift);
  fields.Required("rewardParent", rewardParent);
  fields.Optional("lightBrightObj", lightBrightObj);
  fields.Required("openSound", openSound);
}

void GiftBox::Fill(Ref<Reward> gift, float intervalDelayVibrating) {
  reward = gift;
  gift->Object().AttachTo(rewardParent);
  // Set after attaching, since both are relative to the new parent.
  gift->Object().SetLocalPosition({});
  gift->Object().SetLocalScale(1);
  vibrating = StartRoutine(Vibrate(intervalDelayVibrating));
}

Routine GiftBox::Vibrate(float delay) {
  co_await Seconds(delay);
  PlayNormalVibrateLoop();
}

void GiftBox::Lock() {
  btnGift->interactable = false;
  // A rattle still waiting for its delay would otherwise start over what the box plays next.
  vibrating.Stop();
  GetComponent<Animator>()->Reset();
}

// With the gift's default `intervalAppearing` of 2, about 16 seconds pass from the press to the
// end of the fade: 10 here, 2 and 2 while the gift is shown, and 2 for fading.
Routine GiftBox::OpenAsChosen() {
  PlayLightVibrateLoop();
  co_await Seconds(10);
  PlayLightOpenAnim();
  reward->OpenToGetGift();
}

Routine GiftBox::OpenAsMissed() {
  co_await Seconds(5);
  PlayNormalOpenAnim();
  reward->OpenToShowGift();
}

void GiftBox::Play(std::string_view state) { GetComponent<Animator>()->Play(state); }

void GiftBox::PlayLightOpenAnim() {
  PlayNormalOpenAnim();
  SoundManager::Instance()->PlaySound(openSound);
}

void GiftBox::PlayNormalOpenAnim() {
  Play("open");
  if (lightBrightObj) lightBrightObj->SetActive(false);
}

void RewardPanel::Describe(Fields& fields) {
  fields.Optional("boxes", boxes);
  fields.Optional("intervalDelayVibrating", intervalDelayVibrating);
  fields.Optional("intervalDelayPanelDisappear", intervalDelayPanelDisappear);
  fields.Method("Finish", &RewardPanel::Finish);
}

void RewardPanel::OnStart() {
  if (boxes.empty()) boxes = Object().GetComponentsInChildren<GiftBox>();
  const std::vector<Template>& gifts = RewardManager::Instance()->giftPrefabs;
  // The default of 0 puts the first gift prefab in the first box.
  const auto order = RandomUtilities::GetIndexList(static_cast<int>(boxes.size()), static_cast<int>(gifts.size()), 0);
  // Either there are no boxes or no gifts. Otherwise there is one number for each box, so
  // `order[i]` stays in range.
  if (order.empty()) return Finish();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    Log::Info("index: {}", order[i]);
    const Ref<GiftBox> box = boxes[i];
    box->Fill(SpawnerManager::Instance()->Instantiate(gifts[order[i]])->GetComponent<Reward>(),
              Random::Range(intervalDelayVibrating.x, intervalDelayVibrating.y));
    box->btnGift->onClick.Add(this, [this, box] { HandleBtnGift(box); });
  }
}

void RewardPanel::HandleBtnGift(Ref<GiftBox> chosen) {
  // The chosen box is locked too, so a second press cannot start another reveal. This comes before
  // the opening, because `Lock` resets the Animator.
  for (const auto& box : boxes) box->Lock();
  chosen->Gift()->OnDisappearingFinished.Add(this, &RewardPanel::OnSelectedGiftDisappearingFinished);
  RewardManager::Instance()->SetCurrentReward(chosen->Gift());
  chosen->OpenGiftYes();
}

void RewardPanel::OnSelectedGiftDisappearingFinished(Reward& chosen) {
  for (const auto& box : boxes) {
    if (box->Gift().Get() != &chosen) box->OpenGiftNo();
  }
  CallLater("Finish", intervalDelayPanelDisappear);
}

Routine RewardPanel::ShowOtherGift(Ref<GiftBox> box) {
  Log::Info("Play normal vibrate anim");
  box->PlayNormalVibrateLoop();
  co_await Seconds(1);
}

void RewardPanel::Finish() {
  Hide();
  EntryGate::MarkRoundEnd();
  SceneLoader::Load("MainMenu");
}

void ReceiveRewardMenu::Describe(Fields& fields) { fields.Optional("buttons", buttons); }

void ReceiveRewardMenu::OnStart() {
  for (const auto& button : buttons) button->onClick.Add(this, [] { Log::Info("Click gift button"); });
}

}  // namespace minigame
