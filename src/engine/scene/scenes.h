#pragma once

#include <string>

#include "engine/core/signal.h"

// Which scene is active, and the change to another. A scene is content/scenes/NAME.yaml. Every change happens at the
// end of a frame: the old objects are destroyed, Unloaded is raised, the new objects are created, Loaded is raised, and
// then they start.
namespace Scenes {

// Both throw a ContentError when there is no such scene or its content is wrong. The last request of a frame wins.
void Load(const std::string& name);
// Reads the scene now and holds it back until AllowActivation.
void LoadInBackground(const std::string& name);
// 0.9 while a scene is held back, as all that is left is to activate it; otherwise 0.
float BackgroundProgress();
void AllowActivation();

const std::string& ActiveName();
// How many scenes have been loaded, counting a reload.
int LoadCount();
// True in the hooks that a scene change or the end of the application sets off.
bool IsUnloading();

// Each is given the scene's name.
Signal<const std::string&>& Loaded();
Signal<const std::string&>& Unloaded();

// For the application's frame and its end.
void SwitchIfRequested();
void UnloadEverything();

}  // namespace Scenes
