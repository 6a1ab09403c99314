#pragma once

#include <string>

#include "engine/core/main_thread.h"
#include "engine/core/ref.h"
#include "platform/services/phone_services.h"

platform::PhoneServices& Phone();

// An account or unit id from the "ads" object of the settings file, or else a harmless one that the house ads accept.
std::string AdAccount(const std::string& name);

// A request for that unit from the maker's test device.
platform::AdRequest TestRequest(std::string unitId);

// Wraps a handler for a network's kit, which may call on any thread: the call is made later on the main thread, and is
// dropped if the owner has gone by then.
template <class Handler>
auto OnMainThread(Ref<Referent> owner, Handler handler) {
  return [=](auto... args) {
    MainThread::Post([=] {
      if (owner) handler(args...);
    });
  };
}
