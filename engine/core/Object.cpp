/*
 * Ties an object to its table slot and sends destruction either to its world's queue or straight
 * to the object's own teardown.
 */
#include "engine/core/Object.h"

#include "engine/core/ObjectTable.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace Engine {

Object::Object() : handle_(ObjectTable::Register(this)) {}

Object::~Object() {
  ReleaseHandle();
}

void Object::ReleaseHandle() {
  ObjectTable::Unregister(handle_);
  handle_ = {};
}

void Object::Destroy(Object& object) {
  if (object.destroyPending_) return;
  if (World* world = object.OwningWorld()) {
    // Set before queuing, so a second Destroy returns early and the object is queued once.
    object.destroyPending_ = true;
    WorldInternals::DestroyLater(*world, object);
  } else {
    object.DestroyImmediately();
  }
}

void Object::DestroyNow(Object& object) {
  object.DestroyImmediately();
}

void Object::KeepAcrossSceneLoads(Object& object) {
  object.KeepAcrossSceneLoadsImpl();
}

}  // namespace Engine
