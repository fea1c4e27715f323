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
  // The pool is made out of line on first use, so that what a look-up inlines is the look-up
  // alone: the liveness check of every handle (a bus raise makes one per listener) stays a
  // few loads where it is made, not a call.
  static ObjectPool& Pool() {
    static ObjectPool& pool = MakePool();
    return pool;
  }
  [[gnu::noinline]] static ObjectPool& MakePool();
};

}  // namespace Engine
