#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

class Image;

namespace NetworkUtils {

// Answers once, with an empty sprite when no picture came. A size above 0 crops from the lower left corner. Only http
// and https are fetched.
Routine LoadImageFromUrl(std::string url, Delegate<Sprite> callback, int width = 0, int height = 0);

}  // namespace NetworkUtils

// One slot for a friend's picture.
class AvatarImage : public Component {
 public:
  void Describe(Fields& fields) override;
  void Show(Sprite icon);
  void Hide() { Object().SetActive(false); }

 private:
  Ref<Image> avatar;
};

// The pictures of the friends who have reached one stage.
class FriendAvatars : public Component {
 public:
  void Describe(Fields& fields) override;
  void ShowImages(const std::vector<std::string>& imageUrls);
  void ResetImages();

 private:
  std::vector<Ref<AvatarImage>> avatars;
};

// The friends' pictures on the map, stage by stage.
class MapMenuSocial : public Component {
 public:
  void Describe(Fields& fields) override;
  // Stages count from 0 here.
  void ShowImages(int stage, const std::vector<std::string>& imageUrls);
  void ResetImages();

 private:
  std::vector<Ref<FriendAvatars>> StageAvatars;
};
