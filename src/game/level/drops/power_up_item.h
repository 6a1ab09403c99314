#pragma once

#include "engine/prelude.h"

class IUseable {
 public:
  virtual ~IUseable() = default;
  virtual void Use() = 0;
};

// Something that follows the drop manager's common settings unless it is told to keep its own.
class IOverrideable {
 public:
  virtual ~IOverrideable() = default;

  bool overrideCommonSettings = false;
};

// The base of everything that helps the hero when it is used.
class PowerUpItem : public Component, public IUseable, public IOverrideable {
 public:
  void Describe(Fields& fields) override { fields.Optional("overrideCommonSettings", overrideCommonSettings); }

  virtual bool CanUnlock() const { return canUnlock; }
  void Use() override {}

 private:
  bool canUnlock = false;
};
