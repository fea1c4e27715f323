#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"

namespace Engine {

class BoxCollider;
class PhysicsWorld;
class SceneObject;
template <class T>
class ClassBuilder;

// Watches the volume of the trigger box on its own object. After every physics step it
// works out the objects it detects: for each collider on a layer of `layerMask` that
// touches or overlaps the box, the object of that collider's rigid body, or the collider's
// own object when it has none; each object once, however many of its colliders are inside.
// The object the sensor itself is part of is never detected. It then reports, in this
// order: each object it lost, each object it newly detects (both in a stable order: first
// detected first), and `onNoDetection` / `onSomeDetection` when the set became empty / not
// empty. An object destroyed while detected is dropped without a report.
//
// The set is measured afresh each step with the physics overlap query on the box at the
// poses that step produced, so it is exact in the step the change happens, holds across
// enabling and disabling, and never keeps a destroyed collider. Disabling the sensor (or
// its box) loses everything it detected, with the reports that go with that.
class TriggerSensor final : public Behaviour {
 public:
  using Super = Behaviour;
  using ObjectEvent = Event<Ref<SceneObject>, Ref<TriggerSensor>>;

  LayerMask GetLayerMask() const { return layerMask; }
  void SetLayerMask(LayerMask mask) { layerMask = mask; }

  ObjectEvent& OnDetected() { return onDetected; }
  ObjectEvent& OnLostDetection() { return onLostDetection; }
  Event<>& OnSomeDetection() { return onSomeDetection; }
  Event<>& OnNoDetection() { return onNoDetection; }

  // The objects detected after the last physics step, first detected first.
  const std::vector<Ref<SceneObject>>& Detected() const { return detected_; }

  // Called by the sensor service after every physics step.
  void Sense(PhysicsWorld& physics);

  static void Reflect(ClassBuilder<TriggerSensor>& c);

 protected:
  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Measure(const BoxCollider& box, PhysicsWorld& physics);
  // Makes `found_` the detected set and reports the differences; once more, with nothing
  // detected, when a handler disabled the sensor meanwhile.
  void Commit();
  // One round of that; false when a handler destroyed the sensor (nothing of it is left).
  bool Report();

  LayerMask layerMask = -1;
  ObjectEvent onDetected;
  ObjectEvent onLostDetection;
  Event<> onSomeDetection;
  Event<> onNoDetection;

  std::vector<Ref<SceneObject>> detected_;
  // Kept between steps so that sensing allocates nothing once they have grown.
  std::vector<Ref<SceneObject>> found_;  // this step's set, then the newly detected ones
  std::vector<Ref<SceneObject>> lost_;
  std::vector<Ref<SceneObject>> gained_;
  bool reporting_ = false;
  bool clearPending_ = false;  // disabled while reporting
};

}  // namespace Engine
