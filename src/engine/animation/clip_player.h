#pragma once

#include <deque>
#include <vector>

#include "engine/animation/animation_set.h"
#include "engine/scene/scene_object.h"

// What Animator and Skeleton share: clips playing on layers, later layers over earlier ones. They pose the RigRenderer
// on the same object, if there is one, and child objects; a frame event goes to the nearest object, from this one
// upwards, that declares its method.
class ClipPlayer : public Component, public RigPoser {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  void PoseRig(const Rig& rig, std::vector<PartPose>& poses) const override;

  const AnimationSet& Clips() const { return clips; }
  bool HasClip(std::string_view name) const { return clips.Find(name); }

  // For the application's frame.
  static void StepAll();
  void Step();

  float speed = 1;
  // Plays at time scale 0 too.
  bool unscaled = false;
  // For a figure that is only on show, such as one on a card.
  bool ignoreEvents = false;

 protected:
  // The clip that a layer plays; null for none.
  const Clip* Playing(std::size_t layer) const { return layer < layers.size() ? layers[layer].now.clip : nullptr; }
  // In lengths of the clip; it goes on past 1 in a loop.
  float Progress(std::size_t layer) const;
  // Throws when there is no such clip.
  const Clip& ClipNamed(std::string_view name) const;
  // Shows its first frame at once. A null clip clears the layer.
  void Start(std::size_t layer, const Clip* clip, bool loop, float progress = 0);

  // Before each step.
  virtual void ChooseClips() {}
  // At the end of a clip, and of each turn of a loop.
  virtual void OnClipEnd(std::size_t layer) = 0;

  AnimationSet clips;

 private:
  struct Playhead {
    const Clip* clip = nullptr;
    float time = 0;
  };
  // An object that a track moves, and how it was before.
  struct Binding {
    const Track* track;
    Ref<SceneObject> object;
    PartPose rest;
  };
  struct ClipLayer {
    Playhead now;
    // A rig blends out of the clip before.
    Playhead before;
    float blendLeft = 0;
    bool loop = false;
    bool hasEnded = false;
    int turns = 0;
    std::size_t nextEvent = 0;
    unsigned starts = 0;
    std::vector<Binding> bindings;
  };

  void Advance(std::size_t layer, float seconds);
  Ref<SceneObject> ObjectOf(const Track& track) const;
  Ref<SceneObject> ListenerOf(std::string_view method) const;
  static void Apply(const Binding& binding, const PartPose& pose);
  static void PoseObjects(const ClipLayer& layer);

  // A deque, so that a layer stays put while its callbacks start others.
  std::deque<ClipLayer> layers;
  bool isListed = false;
};
