#pragma once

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

}  // namespace Cinema
