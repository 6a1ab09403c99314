#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

// The sections of the remote configuration. The members are named as in the endpoint's JSON.

struct GameCommonSettings {
  int GetFreeCoin() const { return gift_box_free_coins.empty() ? 500 : Random::Pick(gift_box_free_coins); }

  // Switches every ad off. The only member that affects the game.
  bool is_disable_for_release = false;
  std::string google_analytics_id;
  float gift_box_interval = 45;
  float gift_box_chance_get_item = 80;
  std::vector<int> gift_box_free_coins;
  int lucky_spin_cost = 1000;
  int lucky_spin_times_free = 5;
  int lucky_spin_coin_small = 250;
  int lucky_spin_coin_big = 3000;
  bool is_enable_promotion_panel = true;
  std::string promotion_data_url;
  bool is_show_lucky_spin_after_splash_ads = true;
  int times_wait_show_interstitial_popup = 3;
};

// An older section that the endpoint still sends.
struct GameSettings {
  struct Range {
    float x = 0;
    float y = 0;
  };

  int coin_reward_per_level = 250;
  int coin_reward_watch_ads = 500;
  int cost_hint = 500;
  int cost_clean = 300;
  bool is_disable_for_release = false;
  bool is_show_vantor_ads_first = false;
  bool is_disable_all_ads = false;
  bool is_enable_promotion_panel = true;
  bool is_enable_rate_panel = true;
  bool is_enable_ice_block_coin = true;
  int times_play_show_ads = 2;
  int times_pause_show_ads = 3;
  int times_play_show_rate = 5;
  int times_play_show_free_gift = 3;
  int times_play_start_show_extend_ads = 15;
  int times_play_show_ads_extend = 1;
  float gift_box_interval = 60;
  float gift_box_chance_get_item = 90;
  int gift_box_free_coin_big = 1000;
  int lucky_spin_times_free = 10;
  int lucky_spin_cost = 1000;
  int coin_pack_small = 10000;
  int coin_pack_normal = 35500;
  int coin_pack_big = 100000;
  std::vector<int> coin_ice_packs;
  Range coin_ice_spawn_interval{5, 6};
  int coin_ice_max_times = 3;
  int times_play_show_iaps = 5;
};

// Applies only to the version of the game that it names.
struct VersionActiveSetting {
  std::string version;
  int bonus_active_time = 0;
  bool is_disable_all = false;
};
