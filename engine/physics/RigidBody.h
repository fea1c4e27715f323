#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/ForceMode.h"

namespace Engine {

struct BodyEntry;
template <class T>
class ClassBuilder;

// Makes its scene object a rigid body while it is active and enabled: the colliders on the
// object and below it (down to the next RigidBody) move together with it. Dynamic bodies
// are simulated and write their pose to the transform after every fixed step; kinematic
// ones follow their transform. Moving the transform of a dynamic body from code teleports
// it at the next fixed step.
class RigidBody : public Behaviour {
 public:
  using Super = Behaviour;
  ~RigidBody() override;

  // Kilograms, > 0; shared among the colliders by their volumes. std::invalid_argument
  // for zero, negative or not finite masses.
  float Mass() const { return mass_; }
  void SetMass(float mass);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  // A kinematic body is not simulated: it goes where its transform is and pushes dynamic
  // bodies out of the way. Switching takes effect at once and leaves the body at rest.
  bool IsKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool isKinematic);
  // Off: the body touches nothing and sets off no trigger (queries still find it).
  bool DetectCollisions() const { return detectCollisions_; }
  void SetDetectCollisions(bool detect);
  // Metres per second, >= 0 (0 at first: every touch). A contact of this body with another
  // collider is reported (OnContactEntered, to both sides) only when they meet at least this
  // fast along the contact normal; with two bodies, at least as fast as both ask.
  // std::invalid_argument for negative or NaN speeds.
  float MinContactSpeed() const { return minContactSpeed_; }
  void SetMinContactSpeed(float speed);

  // Metres per second. Setting it wakes a sleeping body; a kinematic body ignores it (its
  // velocity is what its transform's movement over the last step makes it).
  Vector3 Velocity() const;
  void SetVelocity(const Vector3& velocity);
  // Radians per second about each world axis.
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(const Vector3& velocity);
  // The centre of mass of its colliders, where its transform is now.
  Vector3 WorldCenterOfMass() const;
  // Pushes a dynamic body (and wakes it); kinematic bodies and bodies not in physics stay put.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

  // A dynamic body at rest for a while sleeps until something touches or wakes it.
  bool IsSleeping() const;
  void WakeUp();

  static void Reflect(ClassBuilder<RigidBody>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool detectCollisions_ = true;
  float minContactSpeed_ = 0;
  // Velocities set while the body is not in physics; it starts with them.
  Vector3 velocity_{0, 0, 0};
  Vector3 angularVelocity_{0, 0, 0};
  BodyEntry* entry_ = nullptr;  // the physics world's record while it takes part
};

}  // namespace Engine
