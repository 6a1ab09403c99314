/*
 * Keeps the current language's texts by key and puts them on labels. ChangeLanguage loads a table
 * and then raises OnLocalizationChange, for which each LocalizedTextItem registers on creation.
 */
#include "game/core/localization.h"

#include <nlohmann/json.hpp>
#include <regex>

#include "engine/ui/text.h"
#include "game/core/events.h"
#include "game/core/helpers/json.h"

void LocalizedSystem::LoadLanguage(const std::string& countryCode) {
  const auto table = MyJsonHelper::GetJsonDataFromResourcesFolder(fmt::format("{0}/{1}", LanguagePath, countryCode));
  // The previous language's table stays in place when the file is missing.
  if (table.is_null()) return Log::Error("Language file not found! Country Code: {}", countryCode);
  // Replaces the whole table, so a key absent from the new language does not fall back to the old
  // one.
  languageDatas = table.get<decltype(languageDatas)>();
}

void LocalizedSystem::ChangeLanguage(const std::string& countryCode) {
  LoadLanguage(countryCode);
  EventManager::Instance().TriggerEvent(OnLocalizationChange{});
}

std::string LocalizedSystem::GetText(const std::string& key) const {
  const auto found = languageDatas.find(key);
  return found == languageDatas.end() ? "ERROR MISSING TEXT!" : found->second;
}

std::string LocalizedSystem::GetText(const std::string& key, const std::string& parameterKey,
                                     const std::vector<std::string>& parameters) const {
  return GetTextAddedParametersByKey(GetText(key), parameterKey, parameters);
}

std::string LocalizedSystem::GetTextAddedParametersByKey(std::string baseText, const std::string& key,
                                                         const std::vector<std::string>& parameters) {
  // Escapes the key so that it matches literally: {0} becomes \{0\}.
  const std::regex literalKey(std::regex_replace(key, std::regex(R"([\\^$.|?*+()[\]{}])"), R"(\$&)"));
  for (const std::string& parameter : parameters) {
    // Each parameter takes the first key still left, so "{0} of {0}" with 5 and 10 gives "5 of
    // 10".
    baseText = std::regex_replace(baseText, literalKey, parameter, std::regex_constants::format_first_only);
  }
  return baseText;
}

void LocalizedTextItem::OnCreate() {
  EventManager::Instance().AddListener(this, &LocalizedTextItem::OnLanguageChanged);
}

// An unknown key shows the missing-text message on the label.
void LocalizedTextItem::Show() { GetComponent<Text>()->text = LocalizedSystem::Instance().GetText(localizedKey); }
