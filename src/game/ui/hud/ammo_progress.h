#pragma once

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One gun's way of showing what it has loaded.
class AmmoUIProgress : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("txtAmmo", txtAmmo); }

  virtual void ShowProgress(float progress) = 0;
  // With the number of clips left, if it has a label for that.
  void ShowProgress(float progress, int clip);

 private:
  Ref<Text> txtAmmo;
};

// A row of rounds, which go in whole segments.
class AmmoPercentProgress : public AmmoUIProgress {
 public:
  void Describe(Fields& fields) override;
  void ShowProgress(float progress) override;

 private:
  Ref<Image> ammoClipImage;
  int ammoSegment = 10;
};

// A plain count. Its progress is a number of rounds.
class AmmoTextProgress : public AmmoUIProgress {
 public:
  void Describe(Fields& fields) override { fields.Required("ammoText", ammoText); }
  void ShowProgress(float progress) override;

 private:
  Ref<Text> ammoText;
};

// Fuel that sinks in a clipped tank.
class LiquidPercentProgress : public AmmoUIProgress {
 public:
  void Describe(Fields& fields) override;
  void ShowProgress(float progress) override;

 private:
  Ref<Image> liquidImage;
  // The frames that it takes to settle.
  float progressSpeed = 10;
  Tween settling;
};
