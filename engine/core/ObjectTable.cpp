/*
 * Gives each object a slot holding its raw pointer, and clears that pointer only when the pool
 * accepts the handle's release.
 */
#include "engine/core/ObjectTable.h"

namespace Engine {

ObjectHandle ObjectTable::Register(Object* object) {
  const ObjectHandle handle = Pool().Acquire();
  Pool()[handle.slot] = object;
  return handle;
}

ObjectTable::ObjectPool& ObjectTable::MakePool() {
  static ObjectPool pool;
  return pool;
}

void ObjectTable::Unregister(ObjectHandle handle) {
  if (Pool().Release(handle)) Pool()[handle.slot] = nullptr;
}

}  // namespace Engine
