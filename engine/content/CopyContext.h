#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ObjectTable.h"

namespace Engine {

// While a tree is copied: which object of the copy stands for which of the original, so
// references into the original can be pointed at the copy. References elsewhere are kept.
// One open-addressed table, so mapping an object allocates nothing once room is reserved.
class CopyContext {
 public:
  // Room for `count` mappings in all without growing.
  void Reserve(size_t count);
  void Map(const Object& original, Object& copy);
  // The copy of the object the handle names, or that object itself when it is not copied.
  Object* Remap(ObjectHandle original) const;

 private:
  struct Entry {
    ObjectHandle original;  // empty for a free entry
    Object* copy = nullptr;
  };
  // The entry holding the handle, or the free one where it would go.
  size_t Find(ObjectHandle original) const;

  std::vector<Entry> entries_;  // a power of two long, never more than half full
  size_t count_ = 0;
};

}  // namespace Engine
