/*
 * Registers the sample and test components of the development tools in one call. A new component
 * of this kind needs its header included here and its type added to one of the lists below.
 */
#include "game/devtools/ad_samples.h"
#include "game/devtools/event_bus_sample.h"
#include "game/devtools/loadout_sample.h"
#include "game/devtools/path_gizmos.h"
#include "game/devtools/small_samples.h"
#include "game/devtools/test_reverse_path.h"

void RegisterDevToolComponents() {
  RegisterComponents<SampleEventManager, SampleTestEvent, AdTestSample, UISample, NativeSampleScene,
                     TestNetworkSample>();
  RegisterComponents<EquipWeaponTest, TestReversePath, DrawPathGizmos, GizmosSphereName, PathViewer>();
  RegisterComponents<CheatGame, TimeScaler, TestBossAI, TestDialogue, TestFog, Test_Particle, TestLoading>();
  RegisterComponents<TestRotateLook, Test_02, TestButton, TestCompression, TempAddPathToWave, Ball>();
}
