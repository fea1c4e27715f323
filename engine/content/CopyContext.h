#pragma once

#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/ObjectTable.h"

namespace Engine {

// While a tree is copied: which object of the copy stands for which of the original, so
// references into the original can be pointed at the copy. References elsewhere are kept.
class CopyContext {
 public:
  void Map(const Object& original, Object& copy) { map_[original.Handle()] = &copy; }
  // The copy of the object the handle names, or that object itself when it is not copied.
  Object* Remap(ObjectHandle original) const {
    auto it = map_.find(original);
    return it != map_.end() ? it->second : ObjectTable::Lookup(original);
  }

 private:
  std::unordered_map<ObjectHandle, Object*, ObjectHandleHash> map_;
};

}  // namespace Engine
