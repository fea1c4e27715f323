#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

// Names an entry of a SlotPool: its slot plus the generation the slot had when the entry
// was made, so a handle to an entry that is gone never finds the one that reuses its slot.
// The tag says what kind of entry it names; handles of different kinds do not convert into
// each other. Slot 0 is never used, so a default handle is empty.
template <class Tag>
struct Handle {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool IsEmpty() const { return slot == 0; }
  bool operator==(const Handle&) const = default;
};

template <class Tag>
struct HandleHash {
  size_t operator()(const Handle<Tag>& h) const {
    return std::hash<uint64_t>()((uint64_t(h.slot) << 32) | h.generation);
  }
};

}  // namespace Engine
