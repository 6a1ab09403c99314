/*
 * Downloads friends' pictures and puts them into the avatar slots of a stage. MapMenuSocial picks
 * the stage, and its FriendAvatars starts one download routine for each slot, with that slot's
 * Show as the callback. The downloads run side by side and may finish in any order, but each is
 * bound to its own slot.
 */
#include "game/services/social/friend_avatars.h"

#include "engine/application.h"
#include "engine/ui/image.h"
#include "platform/image.h"

namespace {

Sprite CroppedSprite(const platform::Image& picture, int width, int height) {
  // A wanted size of 0 or less keeps the whole side, and a larger one is cut to the picture.
  // Asking for 50 by 200 from a 100 by 80 picture gives 50 by 80.
  const auto kept = [](int wanted, int whole) { return wanted > 0 ? std::min(wanted, whole) : whole; };
  platform::Image crop({kept(width, picture.size.x), kept(height, picture.size.y)});
  for (int y = 0; y < crop.size.y; ++y) {
    // Copies the last rows of the picture, which are the lowest. With 80 rows and a crop of 50,
    // row 0 comes from row 30 and row 49 from row 79.
    std::copy_n(&picture.At(0, picture.size.y - crop.size.y + y), crop.size.x, &crop.At(0, y));
  }
  return Sprite::FromImage(crop);
}

}  // namespace

Routine NetworkUtils::LoadImageFromUrl(std::string url, Delegate<Sprite> callback, int width, int height) {
  // Shared, since the reply may come after the routine has been stopped.
  const auto reply = std::make_shared<std::optional<platform::HttpResponse>>();
  Application::Current().web.Get(url, [reply](const platform::HttpResponse& response) { *reply = response; });
  while (!*reply) co_await NextFrame();
  // A failed request and a body that cannot be decoded end the same way, with an empty sprite.
  const auto picture = (*reply)->error.empty() ? platform::Image::Decode((*reply)->body) : std::nullopt;
  callback(picture ? CroppedSprite(*picture, width, height) : Sprite());
}

void AvatarImage::Describe(Fields& fields) { fields.Optional("avatar", avatar); }

void AvatarImage::Show(Sprite icon) {
  // An empty sprite stops here, so a failed download leaves the slot as it was.
  if (!avatar || !icon) return;
  Object().SetActive(true);
  avatar->Object().SetActive(true);
  avatar->sprite = icon;
}

void FriendAvatars::Describe(Fields& fields) { fields.Optional("avatars", avatars); }

void FriendAvatars::ShowImages(const std::vector<std::string>& imageUrls) {
  // The shorter list sets the limit: with five addresses and three slots, only the first three are
  // fetched.
  for (std::size_t i = 0; i < std::min(imageUrls.size(), avatars.size()); ++i) {
    if (avatars[i]) StartRoutine(NetworkUtils::LoadImageFromUrl(imageUrls[i], {avatars[i].Get(), &AvatarImage::Show}));
  }
}

void FriendAvatars::ResetImages() {
  for (const auto& slot : avatars) {
    if (slot) slot->Hide();
  }
}

void MapMenuSocial::Describe(Fields& fields) { fields.Optional("StageAvatars", StageAvatars); }

void MapMenuSocial::ShowImages(int stage, const std::vector<std::string>& imageUrls) {
  // A stage outside the list, or one with no avatars object, is ignored. The signed size keeps the
  // comparison with an int correct.
  if (stage >= 0 && stage < std::ssize(StageAvatars) && StageAvatars[stage]) StageAvatars[stage]->ShowImages(imageUrls);
}

void MapMenuSocial::ResetImages() {
  for (const auto& stage : StageAvatars) {
    if (!stage) return;
    stage->ResetImages();
  }
}
