#pragma once

#include <string>

#include "game/core/singleton.h"

// A sample of the event bus: after a reload only the listeners of the persistent set still answer.

struct SampleStructEventManager {
  std::string text;
  int numb = 0;
};

// The sample's buttons.
class SampleEventManager : public Component {
 public:
  struct OnClickButtonA {
    int number;
  };
  struct OnClickButtonB {
    std::string text;
  };
  struct OnClickButtonC {
    float numb;
  };
  struct OnClickButtonD {
    SampleStructEventManager sampleStruct;
  };

  void Describe(Fields& fields) override;

 private:
  void ClickButtonA();
  void ClickButtonB();
  void ClickButtonC();
  void ClickButtonD();
  void Reload();
  void RemoveEventA();
  void RemoveEventC();
  void RemoveAllEvent();
};

// The sample's listener, which hears A and B for one scene and C and D for good.
class SampleTestEvent : public PersistentSceneSingleton<SampleTestEvent> {
 public:
  void RemoveEventA();
  void RemoveEventC();
  void RemoveAllEvent();

 private:
  void OnStart() override;
  void HearA(const SampleEventManager::OnClickButtonA& event);
  void HearB(const SampleEventManager::OnClickButtonB& event);
  void HearC(const SampleEventManager::OnClickButtonC& event);
  void HearD(const SampleEventManager::OnClickButtonD& event);
};
