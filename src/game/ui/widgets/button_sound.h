#pragma once

#include "engine/ui/pointer.h"
#include "game/core/sound/sound_manager.h"

// Sounds as a finger comes down on a button: its own clip, or else the common click.
class ButtonSound : public Component, public PointerDownHandler {
 public:
  void Describe(Fields& fields) override { fields.Optional("sound", sound); }
  void OnPointerDown(const PointerEvent& event) override;

 private:
  AudioClipExtend sound;
};
