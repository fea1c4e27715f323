#pragma once

#include <vector>

#include "engine/core/ObjectHandle.h"

namespace Engine {

class Object;

// Every live engine object has a slot here. A slot's generation grows each time it is
// freed, so a handle to a destroyed object never finds the object that reuses the slot.
// Process-wide and main-thread only.
class ObjectTable {
 public:
  static ObjectHandle Register(Object* object);
  static void Unregister(ObjectHandle handle);
  // The object the handle names, or nullptr once it was destroyed.
  static Object* Lookup(ObjectHandle handle) {
    std::vector<Entry>& entries = Entries();
    if (handle.slot >= entries.size()) return nullptr;
    const Entry& entry = entries[handle.slot];
    return entry.generation == handle.generation ? entry.object : nullptr;
  }
  static size_t LiveCount();

 private:
  struct Entry {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Entry>& Entries();
  static std::vector<uint32_t>& FreeSlots();
};

}  // namespace Engine
