#pragma once

#include <memory>
#include <vector>

#include "engine/prelude.h"

class BaseWeapon;
class WaveRoot;
struct Event_WeaponReloaded;
struct OnPlayerHealthChange;
struct OnPlayerReceiveAmmoDrop;
struct OnPlayerReceiveHPDrop;
struct OnReviveSuccess;
struct OnShowUpReadyEnd;
struct OnSubWaveChange;

enum class DROPPING_ITEM { NONE, HEALTH, GOLD, RUBY, AMMO };
ENUM_NAMES(DROPPING_ITEM, NONE, HEALTH, GOLD, RUBY, AMMO)

struct ItemDropInformation {
  DROPPING_ITEM _type = DROPPING_ITEM::NONE;
  // From 0 to 1.
  float _chance = 0;
  // Gold or rubies; health and ammunition ignore it.
  int _amounts = 0;
};

// Waves and sub-waves count from 1.
struct ExactWaveInformation {
  int wave = 0;
  int subWave = 0;
  int afterHowManyZombieSpawned = 0;
};

// The guns of the loadout that can run dry, which is all but the first rifle.
std::vector<Ref<BaseWeapon>> GunsWithLimitedAmmo();

// A rule of the drop table. It decides which zombies, by their spawn numbers, will carry its items. Each play of a
// level has its own logics, which listen to the bus for as long as they live.
class DropItemLogicBase : public Referent {
 public:
  virtual void Init();
  virtual void DebugAllItems() const = 0;

 protected:
  virtual void RegisterListener() {}
  // For the zombie that spawns after `skipped` more have, or the first after it that carries nothing.
  void QueueAtNextSpawn(const ItemDropInformation& item, int skipped = 0) const;

  Ref<WaveRoot> _currentWave;
};

// Hands its items to random zombies as the level starts.
class DropItemLogicCurrency : public DropItemLogicBase {
 public:
  void Init() override;
  void DebugAllItems() const override;

  std::vector<ItemDropInformation> _informations;
};

// Hands out its items in turn when the hero runs low on something, never two at a time.
class DropItemLogicOnNeed : public DropItemLogicBase {
 public:
  int ItemLeftCount() const { return static_cast<int>(_informations.size()); }

  std::vector<ItemDropInformation> _informations;

 protected:
  void RegisterListener() override;
  void QueueNextItem();
  void FinishItem();

 private:
  void Rearm(const OnReviveSuccess&) { IsActive = true; }

  bool IsActive = true;
  std::size_t currentItemIndex = 0;
};

class DropItemLogicHealth : public DropItemLogicOnNeed {
 public:
  void DebugAllItems() const override;

  float _healthPercentToDropHPItem = 0.5f;

 private:
  void RegisterListener() override;
  void CheckHealth(const OnPlayerHealthChange& event);
  void OnDropped(const OnPlayerReceiveHPDrop&) { FinishItem(); }
};

class DropItemLogicAmmo : public DropItemLogicOnNeed {
 public:
  void DebugAllItems() const override;

  // A share of the clips that the level began with.
  float _ammoPercentToDrop = 0.5f;

 private:
  void RegisterListener() override;
  void CountStartingClips(const OnShowUpReadyEnd&);
  void CheckClips(const Event_WeaponReloaded& event);
  void OnDropped(const OnPlayerReceiveAmmoDrop&);
  void CalculateCurrentBackPackAmmo();

  int maxBackPackAmmo = 0;
  int currentBackPackAmmo = 0;
};

// Hands out one item at a set point of the level.
class DropItemLogicExactWave : public DropItemLogicBase {
 public:
  void DebugAllItems() const override;

  ItemDropInformation information;
  ExactWaveInformation exactWaveInformation;

 private:
  void RegisterListener() override;
  void CheckSubWave(const OnSubWaveChange& event);

  bool IsActived = false;
};

using DropItemLogics = std::vector<std::unique_ptr<DropItemLogicBase>>;
