#pragma once

#include "engine/audio/sound.h"
#include "engine/prelude.h"
#include "engine/tween/ease.h"

// Pooled money that ends by flying to its counter on the HUD. One that the pool takes back early never arrives.
class FlyingMoney : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("arrivalSound", arrivalSound); }

 protected:
  enum class Counter { Gold, Ruby };

  void OnEnable() override;
  // Rests, flies, reports its arrival and goes back to the pool.
  Routine Fly(float restSeconds, Counter counter, Delegate<> onArrival);

 private:
  void SetSortingLayer(std::string_view layer);

  Sound arrivalSound;
};

// The coin that a kill leaves, and the body of a ruby pickup. It spins where it appeared before it flies.
class Coin : public FlyingMoney {
 public:
  void Describe(Fields& fields) override;

  void FlyToGoldCounter(Delegate<> onArrival) { StartRoutine(Fly(intervalFading, Counter::Gold, onArrival)); }
  void FlyToRubyCounter(Delegate<> onArrival) { StartRoutine(Fly(intervalFading, Counter::Ruby, onArrival)); }

 private:
  void OnEnable() override;
  Routine Spin();

  // Seconds of spinning, and seconds before the flight.
  float intervalDroppingRotating = 0;
  float intervalFading = 0;
};

// One of the coins that burst from a gold pickup. It bounces to a place nearby and lies there before it flies.
class CoinItemFly : public FlyingMoney {
 public:
  void Describe(Fields& fields) override;

  void Active(Delegate<> onFinishPath);

 private:
  void OnDisable() override;
  Vec2 DropOffset() const;

  Ease dropMovingEase = Ease::OutBounce;
  // Ranges of the offset to where it lands.
  Vec2 limitHorizontalDroping{};
  Vec2 limitVerticleDroping{};
  // Seconds, both.
  float dropingDurationSpeed = 0.5f;
  float delayToMoveToUI = 2;
};
