/*
 * Turns a box overlap query into reports of what came and went. Sense fills found_ through
 * Measure, then Commit has Report make it the detected set and invoke the handlers on the
 * differences. Disabling takes the same path with an empty found_. Handlers run in the middle of
 * this and may disable or destroy the sensor, which is why reporting_, clearPending_ and the
 * result of Report exist.
 */
#include "engine/input/TriggerSensor.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/TriggerSensorService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

namespace {

// What a collider counts as: the object of its rigid body, or its own object.
SceneObject& OwnerOf(const Collider& collider) {
  const RigidBody* body = collider.AttachedRigidBody();
  return body ? body->GetSceneObject() : collider.GetSceneObject();
}

bool Contains(const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& object) {
  return std::find(list.begin(), list.end(), object) != list.end();
}

}  // namespace

void TriggerSensor::Reflect(ClassBuilder<TriggerSensor>& c) {
  c.Field("layerMask", &TriggerSensor::layerMask)
      .Field("onDetected", &TriggerSensor::onDetected)
      .Field("onLostDetection", &TriggerSensor::onLostDetection)
      .Field("onSomeDetection", &TriggerSensor::onSomeDetection)
      .Field("onNoDetection", &TriggerSensor::onNoDetection)
      .RequireComponent<BoxCollider>();
}

void TriggerSensor::Wake() {
  // The box senses; it must never push what it senses.
  if (BoxCollider* box = GetComponent<BoxCollider>()) box->SetIsTrigger(true);
}

void TriggerSensor::OnEnable() {
  GetSceneObject().GetWorld().Service<TriggerSensorService>().Add(*this);
}

void TriggerSensor::OnDisable() {
  if (auto* service = GetSceneObject().GetWorld().FindService<TriggerSensorService>()) {
    service->Remove(*this);
  }
  // True when a handler disables the sensor while Report is still walking lost_ or gained_; a
  // nested Commit would rewrite those lists under its loops.
  if (reporting_) {
    clearPending_ = true;  // Commit finishes this step's reports first
    return;
  }
  found_.clear();
  Commit();
}

void TriggerSensor::Sense(PhysicsWorld& physics) {
  // Stays empty when the box is missing or disabled, so Commit then reports the whole detected set
  // as lost.
  found_.clear();
  const BoxCollider* box = GetComponent<BoxCollider>();
  if (box && box->IsActiveAndEnabled()) Measure(*box, physics);
  Commit();
}

void TriggerSensor::Measure(const BoxCollider& box, PhysicsWorld& physics) {
  const Transform& transform = box.GetTransform();
  const ColliderShape shape = box.ShapeFor(transform.LossyScale());
  const Quaternion rotation = transform.Rotation();
  // The shape's centre is an offset along the box's own axes, already made for its scale, so only
  // rotation and position are applied here.
  const Vector3 center = transform.Position() + rotation * shape.center;
  const SceneObject& self = OwnerOf(box);
  // The list is the physics world's own and lasts until the next query: it is read out
  // before any handler runs.
  const std::vector<Collider*>& touching =
      physics.OverlapBox(center, shape.halfExtents, rotation, layerMask,
                         QueryTriggerInteraction::Collide, std::numeric_limits<size_t>::max());
  for (const Collider* collider : touching) {
    SceneObject& owner = OwnerOf(*collider);
    const Ref<SceneObject> ref(owner);
    if (&owner != &self && !Contains(found_, ref)) found_.push_back(ref);
  }
}

void TriggerSensor::Commit() {
  reporting_ = true;
  do {
    // Cleared before each round, so only a disable during that round asks for another. With A
    // detected and A and B found, a handler of B that disables the sensor leads to a second round
    // that reports A and B lost, then onNoDetection.
    clearPending_ = false;
    // The sensor is gone here, so no member may be touched, not even reporting_.
    if (!Report()) return;
    if (clearPending_) found_.clear();
  } while (clearPending_);
  reporting_ = false;
}

bool TriggerSensor::Report() {
  lost_.clear();
  gained_.clear();
  for (const Ref<SceneObject>& object : detected_) {
    if (object && !Contains(found_, object)) lost_.push_back(object);
  }
  for (const Ref<SceneObject>& object : found_) {
    if (!Contains(detected_, object)) gained_.push_back(object);
  }
  // Counts destroyed objects still in the list: when the last one detected is destroyed, no loss
  // is reported but onNoDetection still fires.
  const bool wasEmpty = detected_.empty();
  // Swapped before the handlers run, so Detected() already gives them the new set.
  std::swap(detected_, found_);
  const bool isEmpty = detected_.empty();

  // Handlers may do anything, even destroy this sensor: it is checked after every call.
  const Ref<TriggerSensor> self(*this);
  for (const Ref<SceneObject>& object : lost_) {
    onLostDetection.Invoke(object, self);
    if (!self) return false;
  }
  for (const Ref<SceneObject>& object : gained_) {
    onDetected.Invoke(object, self);
    if (!self) return false;
  }
  // At most one of these two events fires, so a single check of self after both is enough.
  if (!wasEmpty && isEmpty) onNoDetection.Invoke();
  if (wasEmpty && !isEmpty) onSomeDetection.Invoke();
  return static_cast<bool>(self);
}

}  // namespace Engine
