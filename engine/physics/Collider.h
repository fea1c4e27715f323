#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/ColliderShape.h"

namespace Engine {

class RigidBody;
struct ColliderEntry;
template <class T>
class ClassBuilder;

// A shape on a scene object that takes part in physics while it is active and enabled. It
// belongs to the nearest RigidBody on its object or above it, and moves with that body;
// without one it is static. A trigger collider does not push anything: it reports the
// colliders overlapping it through OnTriggerEntered / OnTriggerExited. Its layer is its
// scene object's layer.
class Collider : public Behaviour {
 public:
  using Super = Behaviour;
  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger);
  // Where the shape's middle sits, in the object's local (scaled) coordinates.
  Vector3 Center() const { return center_; }
  void SetCenter(const Vector3& center);

  // The body that moves this collider: the one it belongs to while it takes part in
  // physics, otherwise the nearest enabled RigidBody on its object or above. nullptr: static.
  RigidBody* AttachedRigidBody() const;

  // The shape in world units for an object of world scale `scale`.
  virtual ColliderShape ShapeFor(const Vector3& scale) const = 0;

  static void Reflect(ClassBuilder<Collider>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Subclasses call this when their size changes, so that the physics world rebuilds it.
  void ShapeChanged();
  // The centre scaled by the object's scale: the offset every shape starts from.
  Vector3 ScaledCenter(const Vector3& scale) const { return center_ * scale; }

 private:
  friend class PhysicsWorld;

  bool isTrigger_ = false;
  Vector3 center_{0, 0, 0};
  ColliderEntry* entry_ = nullptr;  // the physics world's record while it takes part
};

}  // namespace Engine
