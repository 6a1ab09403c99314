#pragma once

#include <string>

#include "game/core/events.h"
#include "game/core/remote/remote_sections.h"
#include "game/core/singleton.h"
#include "game/services/ads/ad_network_setting.h"

class RemoteServerBase;

// Fetches the remote configuration once a run and holds its sections. A section keeps its defaults unless the one that
// arrives parses. OnRemoteConfigLoaded is raised once they are in.
class RemoteSettingsManager : public PersistentSceneSingleton<RemoteSettingsManager> {
 public:
  void Describe(Fields& fields) override;

  int GetRandomCoin() const;
  int GetBigestCoin() const;
  // Reads `gameSettingsText` into `gameSettings`.
  void CacheGameSetting();

  std::string gameVersion;
  GameCommonSettings gameCommonSettings;
  GameSettings gameSettings;
  VersionActiveSetting versionActiveSetting;
  AdNetworkSetting adNetworkSetting;

 private:
  void Init() override;
  void OnFetchDone(bool isSuccess);
  void OnRemoteLoadSuccess();
  void LoadConfig();
  template <class T>
  void GetJsonSetting(const std::string& key, T& originData);
  void HandleVersionActive();

  Ref<RemoteServerBase> remoteServer;
  std::string gameSettingsText;
};

// A base for components that react to the remote configuration, in whichever scene it arrives.
class RemoteSettingsChild : public Component {
 protected:
  void OnCreate() override {
    EventManager::Instance().AddListener(this, &RemoteSettingsChild::OnRemoteConfigLoaded, true);
  }
  virtual void OnRemoteConfigLoaded(const ::OnRemoteConfigLoaded&) {}
};
