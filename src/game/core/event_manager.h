#pragma once

#include <memory>
#include <vector>

#include "engine/core/signal.h"

// The bus on which components tell each other what happened. It keeps two sets of listeners: the scene's, emptied when
// the scene unloads, and a persistent one. A raise calls the scene's set first, each set in the order of subscription.
// A component's handlers lapse when it is destroyed; a plain object has to remove its own.
//
//   EventManager::Instance().AddListener(this, &Hud::HandleGold);  // void HandleGold(const OnGoldChange&)
//   EventManager::Instance().TriggerEvent(OnComboChange{combo});
class EventManager {
 public:
  EventManager();
  static EventManager& Instance();

  // A handler that the set holds already is not added again.
  template <class Event>
  void AddListener(Delegate<const Event&> handler, bool isDontDestroyOnLoad = false) {
    auto& listeners = (isDontDestroyOnLoad ? persistentSet : sceneSet).Of<Event>();
    if (!listeners.Contains(handler)) listeners.Add(std::move(handler));
  }
  template <class Owner, class Class, class Event>
  void AddListener(Owner* owner, void (Class::*method)(const Event&), bool isDontDestroyOnLoad = false) {
    AddListener<Event>({owner, method}, isDontDestroyOnLoad);
  }

  template <class Owner, class Class, class Event>
  void RemoveListener(Owner* owner, void (Class::*method)(const Event&)) {
    persistentSet.Of<Event>().Remove(owner, method);
    sceneSet.Of<Event>().Remove(owner, method);
  }

  template <class Owner, class Class, class Event>
  bool IsListenerRegistered(Owner* owner, void (Class::*method)(const Event&)) {
    return sceneSet.Of<Event>().Contains({owner, method}) || persistentSet.Of<Event>().Contains({owner, method});
  }

  // Each set is walked as it stood when its turn came. An exception ends the raise and reaches the raiser.
  template <class Event>
  void TriggerEvent(const Event& event) {
    sceneSet.Of<Event>()(event);
    persistentSet.Of<Event>()(event);
  }

  void RemoveAllListeners();

 private:
  // One signal for each type of record, found by a number that the type draws on first use.
  class ListenerSet {
   public:
    template <class Event>
    Signal<const Event&>& Of() {
      static const std::size_t index = typeCount++;
      if (signals.size() <= index) signals.resize(index + 1);
      if (!signals[index]) signals[index] = std::make_shared<Signal<const Event&>>();
      return *static_cast<Signal<const Event&>*>(signals[index].get());
    }
    void Clear() { signals.clear(); }

   private:
    static inline std::size_t typeCount = 0;
    std::vector<std::shared_ptr<void>> signals;
  };

  ListenerSet sceneSet;
  ListenerSet persistentSet;
};
