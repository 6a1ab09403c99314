#pragma once

#include <map>
#include <string>

#include "engine/prelude.h"

// A source of the game's remote configuration, which is a set of named sections.
class RemoteServerBase : public Component {
 public:
  // Each section as text: an object's JSON, or a string's characters.
  using Sections = std::map<std::string, std::string>;

  // Answers once through OnFetchDone, possibly before it returns.
  virtual void Fetch() = 0;

  const Sections& Data() const { return data; }
  bool HasKey(const std::string& key) const { return data.contains(key); }
  std::string GetData(const std::string& key) const { return HasKey(key) ? data.at(key) : ""; }

  // Whether a configuration was loaded.
  Signal<bool> OnFetchDone;

 protected:
  Sections data;
};

// Asks the endpoint of the settings file for the configuration, at most once in its interval, and keeps the last good
// reply for the times in between and for when a download fails. With no address it sends nothing.
class RemoteServerSelf : public RemoteServerBase {
 public:
  void Fetch() override;

 private:
  Routine Download();
  void TryToLoadFromCache();
  // Decrypts and parses a reply into `data`. One that fails changes nothing.
  bool Load(const std::string& body);
};

// The cached reply, as it was received, and the time stamp of its download.
namespace ModulePlayerPrefManager {

std::string GetRemoteConfigData();
void SaveRemoteConfigData(const std::string& data);
int GetRemoteConfigLastTime();
void SaveRemoteConfigLastTime();

}  // namespace ModulePlayerPrefManager
