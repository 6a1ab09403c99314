#pragma once

#include "engine/ui/image.h"

// Switches the Image beside it between an on and an off picture.
class StatusUI : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Required("enableSprite", enableSprite);
    fields.Required("disableSprite", disableSprite);
  }

  void SetStatus(bool on) { GetComponent<Image>()->sprite = on ? enableSprite : disableSprite; }

 private:
  Sprite enableSprite;
  Sprite disableSprite;
};
