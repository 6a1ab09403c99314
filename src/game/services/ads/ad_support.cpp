/*
 * Looks up ad ids in the device settings and builds requests for the configured test device; a
 * name missing there, say "banner", becomes "house-banner".
 */
#include "game/services/ads/ad_support.h"

#include "engine/device.h"

platform::PhoneServices& Phone() { return Device::Current().phone; }

std::string AdAccount(const std::string& name) {
  const auto& accounts = Device::Current().settings.ads;
  return accounts.contains(name) ? accounts.at(name) : "house-" + name;
}

platform::AdRequest TestRequest(std::string unitId) { return {std::move(unitId), {AdAccount("testDevice")}}; }
