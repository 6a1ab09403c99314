#include "game/services/ads/house_ad_presenter.h"

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/localization.h"

using platform::HouseAds;

namespace {

HouseAds& House() { return Device::Current().standIns.houseAds; }

// Its pivot follows its anchor, so that it stays on the screen.
void PlaceAt(SceneObject& card, Vec2 shareOfScreen, float scale) {
  SceneObject& panel = card.GetComponentInChildren<HouseAdCard>()->Object();
  panel.SetAnchors({shareOfScreen, shareOfScreen});
  panel.SetPivot(shareOfScreen);
  panel.SetLocalScale(scale);
}

}  // namespace

void HouseAdCard::Tip::Describe(Fields& fields) {
  fields.Required("picture", picture);
  fields.Required("headline", headline);
  fields.Required("body", body);
}

// One class serves all the looks, so the parts that a look may lack are optional and are tested
// for null before use.
void HouseAdCard::Describe(Fields& fields) {
  fields.Required("picture", picture);
  fields.Required("headline", headline);
  fields.Optional("body", body);
  fields.Optional("progress", progress);
  fields.Optional("countdown", countdown);
  fields.Optional("isFullScreen", isFullScreen);
  fields.Optional("videoSeconds", videoSeconds);
  fields.Method("Close", &HouseAdCard::Close);
}

void HouseAdCard::ShowTip(const Tip& tip) {
  picture->sprite = tip.picture;
  headline->text = tip.headline;
  if (body) body->text = tip.body;
}

void HouseAdCard::Close() {
  // With videoSeconds at 0 this is Watched at once; a 30-second video closed after 12 seconds is
  // Skipped.
  House().End(elapsed >= videoSeconds ? HouseAds::Outcome::Watched : HouseAds::Outcome::Skipped);
  Object().Destroy();
}

void HouseAdCard::Update() {
  if (!isFullScreen) return;
  elapsed += Time::kStep;
  if (progress) progress->fill = Fraction(elapsed, videoSeconds);
  if (countdown) {
    // Rounded up, so that 17.6 seconds left reads 18 and 0 appears only when the time is up.
    const std::string left = std::to_string(TruncateToInt(std::ceil(videoSeconds - elapsed)));
    countdown->text = LocalizedSystem::Instance().GetText("reward_in", "[seconds]", {left});
  }
  if (Input::WasReleased(Key::Back) || (videoSeconds > 0 && elapsed >= videoSeconds)) Close();
}

void HouseAdPresenter::Describe(Fields& fields) {
  fields.Required("video", video);
  fields.Required("interstitial", interstitial);
  fields.Required("banner", banner);
  fields.Required("native", native);
  fields.Required("tips", tips);
}

// So that each run does not greet the player with the same one.
void HouseAdPresenter::OnCreate() { nextTip = Random::Looks().Range(0, static_cast<int>(tips.size())); }

bool HouseAdPresenter::Keep(Ref<SceneObject>& card, bool isWanted, const Template& look) {
  if (card && !isWanted) card->Destroy();
  if (card || !isWanted) return false;
  card = Instantiate(look, {.parent = Object()});
  // All the cards share one counter, which wraps: with 5 tips and a start at 3 they show 3, 4, 0,
  // 1.
  if (!tips.empty()) card->GetComponentInChildren<HouseAdCard>()->ShowTip(tips[nextTip++ % tips.size()]);
  return true;
}

void HouseAdPresenter::Update() {
  const HouseAds& house = House();
  const auto format = house.FullScreen();
  // The look, and the placing below, are settled only when a card is made; a card already up is
  // left as it is.
  if (Keep(fullScreenCard, format.has_value(), format == HouseAds::Format::Rewarded ? video : interstitial)) {
    Application::Current().SuspendFor(fullScreenCard);
  }
  if (Keep(bannerCard, house.banner.has_value(), banner)) {
    using enum platform::BannerPosition;
    // Heights run from 0 at the bottom of the screen to 1 at the top.
    PlaceAt(*bannerCard, {0.5f, house.banner == Top ? 1 : house.banner == Center ? 0.5f : 0}, 1);
  }
  if (Keep(nativeCard, house.nativePanel.has_value(), native)) {
    PlaceAt(*nativeCard, {house.nativePanel->x, house.nativePanel->y}, house.nativePanel->scale);
  }
}
