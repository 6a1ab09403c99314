#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/image.h"

// An ammunition panel for a scene to drive by itself; the AmmunitionBeltBar never does. It starts hidden and full.
class BaseBeltPanel : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void Active() { Object().SetActive(true); }
  void DeActive() { Object().SetActive(false); }
  virtual void ShowProgress(float progress) = 0;

 private:
  void OnStart() override;
  virtual void Refill() = 0;
};

// Ten bullets that go one by one.
class BeltBulletPanel : public BaseBeltPanel {
 public:
  void Describe(Fields& fields) override;
  void Active() override;
  void ShowProgress(float progress) override;

 private:
  void Refill() override;

  std::vector<Ref<Image>> bullets;
};

class BeltGasPanel : public BaseBeltPanel {
 public:
  void Describe(Fields& fields) override;
  void ShowProgress(float progress) override { gasImage->fill = Clamp01(progress); }

 private:
  void Refill() override { gasImage->fill = 1; }

  Ref<Image> gasImage;
};
