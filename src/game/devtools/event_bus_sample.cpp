/*
 * Shows the event bus at work, with one component raising events and another logging them. Each
 * button method triggers an event of its own type, and the bus passes it to the handler that takes
 * that type. The listener subscribes in OnStart, and the remove buttons reach it through its
 * singleton instance, so it must exist before they are pressed.
 */
#include "game/devtools/event_bus_sample.h"

#include "engine/scene/scenes.h"
#include "game/core/event_manager.h"

void SampleEventManager::Describe(Fields& fields) {
  fields.Method("ClickButtonA", &SampleEventManager::ClickButtonA);
  fields.Method("ClickButtonB", &SampleEventManager::ClickButtonB);
  fields.Method("ClickButtonC", &SampleEventManager::ClickButtonC);
  fields.Method("ClickButtonD", &SampleEventManager::ClickButtonD);
  fields.Method("Reload", &SampleEventManager::Reload);
  fields.Method("RemoveEventA", &SampleEventManager::RemoveEventA);
  fields.Method("RemoveEventC", &SampleEventManager::RemoveEventC);
  fields.Method("RemoveAllEvent", &SampleEventManager::RemoveAllEvent);
}

void SampleEventManager::ClickButtonA() { EventManager::Instance().TriggerEvent(OnClickButtonA{6}); }
void SampleEventManager::ClickButtonB() { EventManager::Instance().TriggerEvent(OnClickButtonB{"A E an cuc!"}); }
void SampleEventManager::ClickButtonC() { EventManager::Instance().TriggerEvent(OnClickButtonC{18}); }
// The inner braces fill the sample struct in the order of its fields: the text, then the number.
void SampleEventManager::ClickButtonD() { EventManager::Instance().TriggerEvent(OnClickButtonD{{"A He He", 13}}); }
void SampleEventManager::Reload() { Scenes::Load("Sample-Event-Manager-A"); }
void SampleEventManager::RemoveEventA() { SampleTestEvent::Instance()->RemoveEventA(); }
void SampleEventManager::RemoveEventC() { SampleTestEvent::Instance()->RemoveEventC(); }
void SampleEventManager::RemoveAllEvent() { SampleTestEvent::Instance()->RemoveAllEvent(); }

void SampleTestEvent::OnStart() {
  EventManager& bus = EventManager::Instance();
  // The third argument puts a listener in the persistent set, so C and D survive Reload. A and B
  // below are added without it and are lost with the scene.
  bus.AddListener(this, &SampleTestEvent::HearC, true);
  bus.AddListener(this, &SampleTestEvent::HearD, true);
  bus.AddListener(this, &SampleTestEvent::HearA);
  bus.AddListener(this, &SampleTestEvent::HearB);
}

void SampleTestEvent::RemoveEventA() { EventManager::Instance().RemoveListener(this, &SampleTestEvent::HearA); }
void SampleTestEvent::RemoveEventC() { EventManager::Instance().RemoveListener(this, &SampleTestEvent::HearC); }
// Names no listener or owner, unlike the two removals above, so it is not limited to this object's
// handlers.
void SampleTestEvent::RemoveAllEvent() { EventManager::Instance().RemoveAllListeners(); }

void SampleTestEvent::HearA(const SampleEventManager::OnClickButtonA& event) {
  Log::Info("OnClickButtonA: {}", event.number);
}
void SampleTestEvent::HearB(const SampleEventManager::OnClickButtonB& event) {
  Log::Info("OnClickButtonB: {}", event.text);
}
void SampleTestEvent::HearC(const SampleEventManager::OnClickButtonC& event) {
  Log::Info("OnClickButtonC: {}", event.numb);
}
void SampleTestEvent::HearD(const SampleEventManager::OnClickButtonD& event) {
  // The number is printed before the text, so button D logs "OnClickButtonD: 13--A He He".
  Log::Info("OnClickButtonD: {}--{}", event.sampleStruct.numb, event.sampleStruct.text);
}
