#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/core/SlotPool.h"

namespace Engine {

class Object;

// Every live engine object has a slot here, so a handle to a destroyed object never finds
// the object that reuses the slot. Process-wide and main-thread only.
class ObjectTable {
 public:
  static ObjectHandle Register(Object* object);
  static void Unregister(ObjectHandle handle);
  // The object the handle names, or nullptr once it was destroyed.
  static Object* Lookup(ObjectHandle handle) {
    Object* const* object = Pool().Find(handle);
    return object ? *object : nullptr;
  }
  static size_t LiveCount() { return Pool().LiveCount(); }

 private:
  using ObjectPool = SlotPool<Object*, ObjectTag>;
  static ObjectPool& Pool() {
    static ObjectPool pool;
    return pool;
  }
};

}  // namespace Engine
