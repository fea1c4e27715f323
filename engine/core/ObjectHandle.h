#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

// A slot in the object table plus the generation it had when the object was registered.
// Slot 0 is never used, so a default handle is empty.
struct ObjectHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool IsEmpty() const { return slot == 0; }
  bool operator==(const ObjectHandle&) const = default;
};

struct ObjectHandleHash {
  size_t operator()(const ObjectHandle& h) const {
    return std::hash<uint64_t>()((uint64_t(h.slot) << 32) | h.generation);
  }
};

}  // namespace Engine
