#pragma once

#include <deque>
#include <string>

#include "game/core/singleton.h"

class Text;

// A message from outside the game's rules, over whatever scene is showing. The game stands still until it is closed.
// The desktop's own message boxes will not do, as many desktops lack what they need.
class NoticeCard : public Component {
 public:
  static Ref<NoticeCard> Show(const std::string& message);

  void Describe(Fields& fields) override;

  Delegate<> onClosed;

 private:
  void Update() override;
  void Close();

  Ref<Text> message;
};

// Tells the player, one card at a time, of a damaged save or a write that failed.
class SaveReporter : public PersistentSceneSingleton<SaveReporter> {
 private:
  void Update() override;

  std::deque<std::string> untold;
};
