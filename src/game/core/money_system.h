#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/core/signal.h"
#include "game/core/singleton.h"

enum class MoneyType { Gold = 1, Ruby = 2, ZXCoin = 3 };
ENUM_NAMES(MoneyType, Gold, Ruby, ZXCoin)

// A price or a reward in both currencies.
struct ZxCoin {
  void Describe(Fields& fields) {
    fields.Optional("gold", gold);
    fields.Optional("ruby", ruby);
  }
  bool operator==(const ZxCoin&) const = default;

  int gold = 0;
  int ruby = 0;
};

// The answer to a purchase. Its status is one of MoneySystem's.
struct Response {
  int status = 0;
  std::string message{};
};

// The wallet, through which every credit and debit goes. Each change raises OnGoldChange or OnRubyChange.
class MoneySystem : public Singleton<MoneySystem> {
 public:
  using Callback = Delegate<const Response&>;

  static constexpr int STATUS_SUCCESS = 0;
  static constexpr int STATUS_NOT_ENOUGH = 1;
  static constexpr int STATUS_FAILED = 2;

  int GetCurrentGolds() const;
  int GetCurrentRubys() const;

  void AddGolds(int amounts);
  void AddRubys(int amounts);
  // Only the parts above 0.
  void AddZxCoin(ZxCoin coin);

  // All or nothing. The callback runs before these return, after the change and its event.
  void WithdrawGolds(int amount, const Callback& onWithdrawCompleted = {});
  void WithdrawRubys(int amount, const Callback& onWithdrawCompleted = {});
  void WithdrawZxCoin(ZxCoin price, const Callback& onWithdrawCompleted = {});
};
