#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/tween/ease.h"

// Emits, moves and draws short-lived sprites. A field that is a Vec2 "range" is `[least, most]` or one number. Lengths
// are in the object's units: world units, or design pixels below a canvas.
class ParticleSystem : public Renderer {
 public:
  struct Particle {
    // In the world, or in the object's space when the system is `local`.
    Vec2 position;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    float age;
    // It dies once its age reaches this.
    float lifetime;
    int sprite;
  };

  void Describe(Fields& fields) override;
  void Draw(Painter& painter) const override;
  Rect Bounds() const override;

  // These three take in the systems of its children. Playing one that is emitting changes nothing, and stopping lets
  // the live particles die in their own time.
  void Play();
  void Stop();
  bool IsAlive() const;

  bool IsEmitting() const { return isEmitting; }
  void Emit(int count);

  // What every frame reads comes first, so that each of a great crowd of systems costs the processor few lines of its
  // cache.
  std::vector<Particle> particles;
  // Emitted at once on playing, and on each turn of a loop.
  int burst = 0;
  // Particles a second, for `duration` seconds or, in a loop, for ever.
  float rate = 0;
  float duration = 1;
  bool loop = false;
  bool playOnEnable = true;
  // Begins as if it had been running for a lifetime already.
  bool prewarm = false;
  // An acceleration, and the share of the speed that is lost in a second.
  Vec2 gravity{};
  float drag = 0;
  // Runs at the real pace, whatever the time scale.
  bool unscaled = false;

 private:
  bool isEmitting = false;
  bool isBurstDue = false;
  float elapsed = 0;
  float owed = 0;

 public:
  // Each particle takes one at random.
  std::vector<Sprite> sprites;
  int maxParticles = 300;

  // They are born within `radius` of a point in the box `area`.
  float radius = 0;
  Vec2 area{};
  // They leave within `spread` degrees around `direction`, anticlockwise from the object's x axis.
  float direction = 90;
  float spread = 360;
  // Ranges. The size is the width of the sprite's canvas, and the spin is in degrees a second.
  Vec2 lifetime{1, 1};
  Vec2 speed{};
  Vec2 size{1, 1};
  Vec2 rotation{};
  Vec2 spin{};

  // Over a particle's life, from 0 to 1. `color` turns into `endColor`.
  std::optional<Curve> sizeOverLife;
  std::optional<Curve> alphaOverLife;
  std::optional<Color> endColor;
  // Turns each sprite's top to where it is going.
  bool alignToVelocity = false;
  // Live particles move with the object.
  bool local = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Begin();
  void Simulate(float seconds);
};
