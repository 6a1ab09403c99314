#pragma once

#include <vector>

#include "game/core/singleton.h"

namespace minigame {

enum class MISSION_STATE { UNKNOWN, SUCCESS, TRYING, FAILED };

// Says how long a round lasts and how it ends.
class Mission : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("requiredTime", requiredTime); }
  virtual MISSION_STATE GetState() const = 0;

  // Seconds.
  int requiredTime = 0;
};

// The gold hunt. It cannot be won: running out of time is its ordinary end.
class ZombieTimeMission : public Mission {
 public:
  MISSION_STATE GetState() const override;
};

struct ZombieGifts {
  void Describe(Fields& fields) {
    fields.Required("zombieLimit", zombieLimit);
    fields.Optional("bonusGifts", bonusGifts);
  }

  // Hits needed.
  int zombieLimit = 0;
  int bonusGifts = 0;
};

// The gift hunt, won by having reached the first threshold when time is up.
class GiftMission : public Mission {
 public:
  void Describe(Fields& fields) override;
  MISSION_STATE GetState() const override;
  // Those of the last threshold reached.
  int GetBonusGiftNumber() const;

 private:
  // In rising order.
  std::vector<ZombieGifts> zombieGifts;
};

// The scene's missions: the gold hunt, then the gift hunt. Unless listed, they are those at and below its object.
class MissionManager : public InstanceManager<MissionManager> {
 public:
  void Describe(Fields& fields) override { fields.Optional("missions", missions); }

  std::vector<Ref<Mission>> missions;

 private:
  void OnCreate() override;
};

}  // namespace minigame
