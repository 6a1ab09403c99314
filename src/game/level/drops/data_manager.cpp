/*
 * Turns the JSON drop table into functions that build the drop rules of a level. The constructor
 * stores one function under each level's key and runs it once as a check. GetDropItemLogics finds
 * the function by stage and level and runs it again, so plays do not share progress. The readers
 * throw on bad data, and the constructor catches it.
 */
#include "game/level/drops/data_manager.h"

#include <nlohmann/json.hpp>

#include "game/core/game_config.h"
#include "game/level/enemies/common_helper.h"

namespace {

using Json = nlohmann::json;

// Pads 3 to "03" and leaves 12 as it is; a longer number is not cut.
std::string TwoDigits(int number) { return fmt::format("{:02}", number); }

ItemDropInformation ReadItem(const Json& json) {
  // The kind may be written as a name or as a number. A missing one counts as 0, which is NONE.
  const Json type = json.value("_type", Json(0));
  const auto kind = type.is_string() ? EnumFromName<DROPPING_ITEM>(type.get<std::string>())
                                     : EnumFromInt<DROPPING_ITEM>(type.get<int>());
  if (!kind) throw std::invalid_argument("there is no item " + type.dump());
  return {*kind, json.value("_chance", 0.f), json.value("_amounts", 0)};
}

template <class Logic>
std::unique_ptr<Logic> WithItems(const Json& json) {
  auto logic = std::make_unique<Logic>();
  for (const Json& item : json.value("_informations", Json::array())) logic->_informations.push_back(ReadItem(item));
  return logic;
}

std::unique_ptr<DropItemLogicBase> ReadLogic(const Json& json) {
  // A rule without a type throws here, unlike the optional settings below, which keep their
  // defaults when absent.
  const std::string type = json.at("$type");
  if (type == "DropItemLogicCurrency") return WithItems<DropItemLogicCurrency>(json);
  if (type == "DropItemLogicHealth") {
    auto logic = WithItems<DropItemLogicHealth>(json);
    logic->_healthPercentToDropHPItem = json.value("_healthPercentToDropHPItem", logic->_healthPercentToDropHPItem);
    return logic;
  }
  if (type == "DropItemLogicAmmo") {
    auto logic = WithItems<DropItemLogicAmmo>(json);
    logic->_ammoPercentToDrop = json.value("_ammoPercentToDrop", logic->_ammoPercentToDrop);
    return logic;
  }
  if (type == "DropItemLogicExactWave") {
    auto logic = std::make_unique<DropItemLogicExactWave>();
    logic->information = ReadItem(json.value("information", Json::object()));
    const Json when = json.value("exactWaveInformation", Json::object());
    logic->exactWaveInformation = {when.value("wave", 0), when.value("subWave", 0),
                                   when.value("afterHowManyZombieSpawned", 0)};
    return logic;
  }
  throw std::invalid_argument("there is no drop logic " + type);
}

DropItemLogics ReadLogics(const Json& json) {
  DropItemLogics logics;
  // Asking for the array itself throws on any other kind of value. A plain loop over the JSON
  // would also accept an object and go through its values.
  for (const Json& logic : json.get_ref<const Json::array_t&>()) logics.push_back(ReadLogic(logic));
  return logics;
}

}  // namespace

DataManager::DataManager() {
  const std::string path = ResourcePaths::DEFAULT_DROP_ITEMS_JSONDATA_PATH;
  try {
    const Json table = Json::parse(CommonHelper::GetJsonTextFromResourcesFolder(path).value_or(""));
    for (const auto& [level, logics] : table.get_ref<const Json::object_t&>()) {
      // The function holds its own copy of the level's JSON, because the parsed table is gone once
      // the constructor ends.
      auto& make = ItemLogicsOfAllLevels[level] = [json = logics] { return ReadLogics(json); };
      // Once now, so that a mistake shows at once and not in the level that has it.
      make();
    }
  } catch (const std::exception& error) {
    Log::Error("{} cannot be read: {}", path, error.what());
    // Levels stored before the error go too, so the table is either complete or empty.
    ItemLogicsOfAllLevels.clear();
  }
}

DropItemLogics DataManager::GetDropItemLogics(int stage, int level) const {
  const auto found =
      ItemLogicsOfAllLevels.find(fmt::format(GlobalConfigs::ITEM_DROP_KEY, TwoDigits(stage), TwoDigits(level)));
  // Each call builds new objects, which the caller owns.
  if (found != ItemLogicsOfAllLevels.end()) return found->second();
  Log::Error("Can't find any item logics on stage level: {}-{}", stage, level);
  return {};
}
