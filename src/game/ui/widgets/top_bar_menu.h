#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

struct OnGoldChange;
struct OnRubyChange;

// The bar across the top of a menu: a title, a button at each end, and counters that follow the wallet. Its menu sets
// the four actions. Any part may be absent.
class TopBarMenu : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetTitle(const std::string& text);
  // Sets the counters to the balance.
  void Refresh();

  Delegate<> BtnLeftAction;
  Delegate<> BtnRubyAction;
  Delegate<> BtnGoldAction;
  Delegate<> BtnRightAction;

  Ref<Text> barTitle;
  Ref<Button> buttonLeft;
  Ref<Button> buttonGold;
  Ref<Button> buttonRuby;
  Ref<Button> buttonRight;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnGoldChanged(const OnGoldChange& event);
  void OnRubyChanged(const OnRubyChange& event);
};
