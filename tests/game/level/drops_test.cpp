/*
 * Plays short levels with a drop table written by each test, and checks what falls, when it falls
 * and what it pays. Design puts the table and the wave in place, Play starts the level, and Kill
 * brings on the drops. The last two tests ask the data manager directly, without playing: one for
 * broken tables, one for the tables of the game's own levels.
 */
#include "game/level/drops/coins.h"
#include "game/level/drops/data_manager.h"
#include "game/level/drops/pickups.h"
#include "game/level/level_test.h"
#include "game/player/weapons/base_weapon.h"

using Drops = LevelTest;

// Gold is split into equal whole coins: 56 / 3 gives 18 each, and the remaining 2 are not paid.
// The two rubies come from the entry with the numeric type, since the one named RUBY has a chance
// of 0. Types may thus be given by name or by number.
TEST_F(Drops, CurrencyLeftByRandomZombiesIsPaidInWholeShares) {
  Design(6, R"([{"$type": "DropItemLogicCurrency", "_informations": [
      {"_type": "GOLD", "_chance": 1, "_amounts": 56}, {"_type": 3, "_chance": 1, "_amounts": 2},
      {"_type": "RUBY", "_chance": 0, "_amounts": 100}]}])");
  Play();
  Kill(6);
  Until([&] { return level->HasEnded(); });
  // Three coins of 18.
  EXPECT_EQ(level->tempCurrentGolds, 6 * kGoldPerZombie + 54);
  EXPECT_EQ(PlayerPrefsManager::GetRubys(), 2);
  // Coins still on their way when the level ends must be gone a second later.
  Wait(1);
  EXPECT_FALSE(FindFirst<GoldDroppingItem>());
}

TEST_F(Drops, CoinsWithNowhereToFallStillFlyAndPay) {
  // Both drop ranges are zero, so the coin has no distance to cover before its rest and flight.
  // The full 21 must still arrive.
  Content::Substitute("templates/pickups/gold_coin.yaml", R"(
CoinItemFly: {limitHorizontalDroping: [0, 0], limitVerticleDroping: [0, 0]}
Animator: {clips: level/coin, initialState: spin}
children: {Body: {SpriteRenderer: effects/coin}}
)");
  Design(4,
         R"([{"$type": "DropItemLogicCurrency", "_informations": [{"_type": "GOLD", "_chance": 1, "_amounts": 21}]}])");
  Play();
  Kill(4);
  Until([&] { return level->HasEnded(); });
  EXPECT_EQ(level->tempCurrentGolds, 4 * kGoldPerZombie + 21);
}

TEST_F(Drops, APickupCoinRestsTwoSecondsOnTheGroundBeforeItFlies) {
  Design(2,
         R"([{"$type": "DropItemLogicCurrency", "_informations": [{"_type": "GOLD", "_chance": 1, "_amounts": 30}]}])");
  Play();
  // One of the two zombies stays alive, so the level cannot be won while the coin is being timed.
  Kill(1);
  Until([&] { return bool(FindFirst<CoinItemFly>()); });
  const auto coin = FindFirst<CoinItemFly>();
  // Its drop takes half a second.
  Wait(0.55f);
  const Vec2 rest = coin->Position();
  // 0.55 + 1.9 = 2.45 seconds after the coin appeared, just short of the half second of drop plus
  // two of rest. The next 0.2 pass that mark at 2.5.
  Wait(1.9f);
  EXPECT_EQ(coin->Position(), rest);
  Wait(0.2f);
  EXPECT_NE(coin->Position(), rest);
}

TEST_F(Drops, HealthComesWithTheNextZombieOneAtATime) {
  Design(9, R"([{"$type": "DropItemLogicHealth", "_informations": [
      {"_type": "HEALTH", "_chance": 1}, {"_type": "HEALTH", "_chance": 1}]}])");
  Play();
  Kill(1);
  // Two wounds and two health entries must still give a single heal: 100 - 50 - 10 = 40, and 40 +
  // 50 = 90.
  hero->Hurt(50);
  hero->Hurt(10);
  Kill(4);
  // Half the maximum, once.
  EXPECT_FLOAT_EQ(hero->Health(), 90);
}

TEST_F(Drops, AmmunitionComesWhenTheClipsRunLow) {
  Design(60, R"([{"$type": "DropItemLogicAmmo", "_ammoPercentToDrop": 0.99,
      "_informations": [{"_type": "AMMO", "_chance": 1}]}])");
  Play();
  const auto gun = GunsWithLimitedAmmo().at(0);
  hero->SwitchGun(1);
  Step();
  gun->ForceReload();
  Until([&] { return gun->currentAmmoInClip > 0; });
  // Counted after the reload has put rounds in the clip, so the gain measured below comes from the
  // drop.
  const int before = gun->CurrentAmmo();
  // The condition itself kills a zombie each time it is checked, so the wave must be long enough
  // to last until ammunition falls.
  Until([&] {
    Kill(1);
    return bool(FindFirst<AmmoDroppingItem>());
  });
  EXPECT_GE(gun->CurrentAmmo(), before + gun->ammoInClip);
}

TEST_F(Drops, AnExactWaveDropsAgainOnEveryPlay) {
  Design(5, R"([{"$type": "DropItemLogicExactWave", "information": {"_type": "RUBY", "_chance": 1, "_amounts": 1},
      "exactWaveInformation": {"wave": 1, "subWave": 1, "afterHowManyZombieSpawned": 2}}])");
  // The table is designed once for both plays, so the count of zombies must start afresh with
  // each. The first two kills drop nothing and the third drops the ruby.
  for (int play = 0; play < 2; ++play) {
    Play();
    Kill(2);
    EXPECT_FALSE(FindFirst<RubyDroppingItem>());
    Kill(1);
    EXPECT_TRUE(FindFirst<RubyDroppingItem>());
  }
}

TEST_F(Drops, ABadTableIsLoggedAndEmpty) {
  // A type that is no drop logic, a list cut short, a number in place of a list, and an item type
  // out of range. Design adds its closing brace, so "[{" reaches the parser as a list that is
  // still open.
  for (const char* logics : {R"([{"$type": "DropItemLogicHealth"}, {"$type": "MoneySystem"}])", "[{", "3",
                             R"([{"$type": "DropItemLogicExactWave", "information": {"_type": 9}}])"}) {
    Restart();
    // Cleared on each pass, or the message of an earlier table would satisfy the check.
    log.clear();
    Design(5, logics);
    EXPECT_TRUE(DataManager::Instance().GetDropItemLogics(1, 9).empty());
    EXPECT_TRUE(Logged("cannot be read")) << logics;
  }
}

TEST_F(Drops, EveryLevelWithoutABossIsInTheTable) {
  for (const std::string& name : Content::ListYaml("levels")) {
    // Names have a one-digit stage, a dash and the level: "1-09" gives stage 1 and level 9. Level
    // 16 is passed over.
    const int levelNumber = std::stoi(name.substr(2));
    if (levelNumber != 16)
      EXPECT_FALSE(DataManager::Instance().GetDropItemLogics(name[0] - '0', levelNumber).empty()) << name;
  }
}
