#pragma once

#include "game/services/placements/ad_placement.h"
#include "game/ui/framework/menu.h"

class Button;
class Text;

// Pays gold for a video watched to its end, a limited number of times a day and with a wait between two.
namespace Cinema {

// Starts a video, whatever the limits say.
void Show();

// Today's videos are used up.
bool IsAdsRunningOut();
// The wait since the last one is over.
bool IsAdsReadyToShow();
inline bool CanShow() { return !IsAdsRunningOut() && IsAdsReadyToShow(); }
// When the last one began, on the clock of TimeUtilities::GetTotalSeconds2017.
double GetLastViewCinema();
// Tells the player that there is no video.
void HandleOnMovieFailedToLoad(ZXAds::AdNetwork adNetwork, ZXAds::AdPlacement adPlacement);

}  // namespace Cinema

// A panel that offers the cinema's gold, and asks before it starts the video.
class RewardedVideoPack : public Component {
 public:
  void Describe(Fields& fields) override;
  void ViewCinema();
  // Runs after a video has been started.
  void SetOnViewCinema(Delegate<> action) { OnViewCinema = std::move(action); }

 private:
  void OnStart() override;
  void Ask();

  Ref<Text> value;
  Ref<Button> btnWatchAd;
  Delegate<> OnViewCinema;
};

// A full screen that starts a video and pays a fixed reward, outside the cinema's limits and quests.
class CinemaMenu : public MenuOf<CinemaMenu> {
 public:
  static void Show();
  static void Hide() { Close(); }

  void Describe(Fields& fields) override;
  void StartMovie();

 private:
  void OnStart() override;
  void Reward(bool wasWatched);

  Ref<Button> buttonBack;
};
