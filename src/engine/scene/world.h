#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

// Owns every scene object of the run and drives their hooks. The game reaches it through SceneObject, Scenes and the
// functions of find.h.
class World {
 public:
  static World& Current();
  World();

  SceneObject& Create(std::string name, SceneObject& parent);
  Component& Attach(SceneObject& object, const ComponentType& type);
  Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement);
  // Makes the children of a scene's prototype the roots of the current scene.
  void InstantiateChildren(const SceneObject& original);
  void DestroyLater(SceneObject& object, float seconds);
  void DestroyNow(const std::vector<Ref<SceneObject>>& tops);
  void OnEnabled(Component& component);

  // The phases of a frame.
  void RunStarts();
  void RunUpdates();
  void RunUpdatesInside(const SceneObject& top);
  void RunDestructions();
  void FreeDestroyed();

  // For each component type, its components outside prototypes, in no order.
  const std::vector<std::vector<Component*>>& Index() const { return index; }

  // The hidden parents of the three kinds of root.
  SceneObject scene;
  SceneObject persistent;
  SceneObject prototypes;

 private:
  // An entry holds only while its component stays enabled without a break.
  struct Enabled {
    Ref<Component> component;
    unsigned epoch;

    Component* Get() const;
  };
  struct Doom {
    Ref<SceneObject> object;
    double time;
  };

  SceneObject& CopyTree(const SceneObject& original, const Placement& placement);
  SceneObject& CopyShape(const SceneObject& original, SceneObject& parent, CopyMap& copies);
  static void RunEach(std::vector<Enabled>& list, void (Component::*hook)(), bool Component::* isWanted);
  static void MarkDying(SceneObject& object, std::vector<SceneObject*>& dying);
  void Forget(Component& component);

  // Copies are put together here, where nothing is active.
  SceneObject workshop;
  SceneObject graveyard;
  std::vector<std::vector<Component*>> index;
  std::vector<Enabled> unstarted;
  std::vector<Enabled> updating;
  std::vector<Enabled> fixedUpdating;
  std::vector<Doom> dooms;
  double fixedTime = 0;
};
