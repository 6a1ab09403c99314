/*
 * Dresses a level's button as locked or unlocked and lights its stars. Default images have to be
 * filled in before SetLocked, which applies them at once, and SetStars has to follow SetLocked,
 * which puts the stars out.
 */
#include "game/ui/menus/level_button.h"

void LevelButton::Images::Describe(Fields& fields) {
  fields.Optional("unlockedImage", unlockedImage);
  fields.Optional("lockedImage", lockedImage);
  fields.Optional("lockedPressedImage", lockedPressedImage);
  fields.Optional("starOn", starOn);
  fields.Optional("starOff", starOff);
}

void LevelButton::Describe(Fields& fields) {
  fields.Required("title", title);
  fields.Required("padlock", padlock);
  fields.Required("stars", stars);
  images.Describe(fields);
  fields.State("isLocked", isLocked);
}

void LevelButton::SetDefaultImages(const Images& defaults) {
  for (const auto image :
       {&Images::unlockedImage, &Images::lockedImage, &Images::lockedPressedImage, &Images::starOn, &Images::starOff}) {
    if (!(images.*image)) images.*image = defaults.*image;
  }
}

void LevelButton::SetLocked(bool locked) {
  isLocked = locked;
  Button& button = *GetButton();
  button.interactable = !locked;
  // The button holds a single pressed sprite, so unlocking restores the one that OnCreate kept.
  button.pressedSprite = locked ? images.lockedPressedImage : pressedUnlockedSprite;
  button.targetImage->sprite = locked ? images.lockedImage : images.unlockedImage;
  title->SetActive(!locked);
  padlock->SetActive(locked);
  for (const auto& star : stars) star->sprite = images.starOff;
  ShowStar(!locked);
}

void LevelButton::SetStars(int count) {
  // Extra stars are ignored: a count of 5 on a button with 3 lights 3. A lower count does not put
  // out stars already lit.
  for (int i = 0; i < count && i < std::ssize(stars); ++i) stars[i]->sprite = images.starOn;
}

void LevelButton::ShowStar(bool show) {
  for (const auto& star : stars) star->SetEnabled(show);
}
