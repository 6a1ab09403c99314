#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/singleton.h"

struct OnLocalizationChange;

// The translatable texts: one table at a time, from content/Languages/CODE.json.
class LocalizedSystem : public Singleton<LocalizedSystem> {
 public:
  LocalizedSystem() { LoadLanguage("vn"); }

  // A table that is missing leaves the current one.
  void LoadLanguage(const std::string& countryCode);
  // The same, and tells the labels.
  void ChangeLanguage(const std::string& countryCode);

  std::string GetText(const std::string& key) const;
  std::string GetText(const std::string& key, const std::string& parameterKey,
                      const std::vector<std::string>& parameters) const;
  // Each parameter in turn replaces the first `key` left in the text. In a parameter, "$$" is one "$".
  static std::string GetTextAddedParametersByKey(std::string baseText, const std::string& key,
                                                 const std::vector<std::string>& parameters);

 private:
  static constexpr char LanguagePath[] = "Languages";

  std::map<std::string, std::string> languageDatas;
};

// Keeps the Text on its object showing the current language's text for a key.
class LocalizedTextItem : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("localizedKey", localizedKey); }

 private:
  void OnCreate() override;
  void OnEnable() override { Show(); }
  void OnLanguageChanged(const OnLocalizationChange&) { Show(); }
  void Show();

  std::string localizedKey;
};
