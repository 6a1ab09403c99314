#pragma once

#include "game/bosses/iron_man.h"

// Doctor Quorble, the final boss. Whenever he may, he summons the next of four allies; otherwise he fires missiles.
// Each ally's death wounds him. Beaten, he drifts to the middle of the stage to die, and takes his ally with him.
class BossDrAlien : public MissileBoss {
 public:
  void Describe(Fields& fields) override;

  // Where his allies go.
  std::vector<Vec2> allyBossNormalMovePath01;
  std::vector<Vec2> allyBossAttackPath01;
  Vec2 allyBossCloseRangeAttackPosition01{};
  Vec2 allyBossCenterAttack01{};
  std::shared_ptr<MissileRainRoute> allyRainRoute;

  Vec2 deadPosition{};

 private:
  void PlayLean(MovingDirection direction) override;
  void ShowTakeDamageColor() override;
  Routine ChooseAttack() override { return IsCanSummonAlly ? DoSummonAlly() : DoAttackWithMissile(0); }
  void OnEnterDeathState() override;

  Routine DoAttackWithMissile(int level);
  Routine DoSummonAlly();
  void SpawnAlly();
  template <class Ally>
  Ally& Raise(const Template& original);
  void OnAllyDead();
  void ResetSummonAllyPermission() { IsCanSummonAlly = true; }
  void MakeBossDeath();

  std::string animMoving, animMoveLeft, animMoveRight, animShootingMissileLeft, animShootingMissileRight;
  std::string animSummonAllyStart, animSummonAllyLoop, animSummonAllyEnd;

  Template bossBloodDevil, bossZozaMilitary, bossIronMan, bossVorgo;
  int totalAllys = 4;
  Ref<SceneObject> allySpawnPosition;
  // Opens under each ally.
  Template portalPrefab;
  // How long an ally stands still. The summons lasts a fifth longer.
  float summonDuration = 5;
  float waitingTimeAfterAllyDead = 7;
  float healthDecreasePercentWhenAllyDead = 15;
  // Over the whole skeleton, for the half second that every enemy flashes.
  Color takeDamageColor = Color::Red();
  AudioClipExtend soundSummon, soundShootMissile, soundAllyDead;

  bool IsCanSummonAlly = true;
  int allySummonCounts = 0;
  Ref<BaseBoss> currenBossAlly;
};

class BossDrAlienSpawner : public BossSpawner<BossDrAlien> {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

 private:
  void SpawnBoss() override;

  Ref<WaypointPath> allyMovePath01;
  // Its object marks the allies' middle of the stage.
  Ref<WaypointPath> allyAttackPath01;
  MissileRainPaths rain;
  Ref<SceneObject> allyCloseRangePosition01;
  Ref<SceneObject> deadPosition;
};
