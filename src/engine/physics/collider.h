#pragma once

#include "engine/scene/scene_object.h"

// A shape that physics queries can find while it is enabled, on its object's layer. It follows the object's placement.
class Collider : public Component {
 public:
  // In the world, a box with rounded corners covers both kinds: a circle has no extents and a box no radius.
  struct Shape {
    Vec2 center{};
    Vec2 extents{};
    float degrees = 0;
    float radius = 0;

    Rect Bounds() const;
  };

  virtual Shape WorldShape() const = 0;
  Rect Bounds() const { return WorldShape().Bounds(); }
  Vec2 Offset() const { return offset; }

 protected:
  void OnMoved() override;

  Vec2 offset{};

 private:
  friend class BroadPhase;

  void OnCreate() override { Object().WatchMoves(*this); }
  void OnEnable() override { OnMoved(); }
  void OnDisable() override;

  // Its place in the broad phase.
  static constexpr int kNowhere = -1;
  int proxy = kNowhere;
  Layer proxyLayer;
  bool isQueued = false;
  Shape shape;
};

class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  Shape WorldShape() const override;

  Vec2 Size() const { return size; }
  void SetSize(Vec2 value);

 private:
  Vec2 size{1, 1};
};

class CircleCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  Shape WorldShape() const override;

  float Radius() const { return radius; }
  void SetRadius(float value);

 private:
  float radius = 0.5f;
};
