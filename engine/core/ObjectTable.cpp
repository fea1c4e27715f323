#include "engine/core/ObjectTable.h"

#include <stdexcept>

namespace Engine {

std::vector<ObjectTable::Entry>& ObjectTable::Entries() {
  static std::vector<Entry> entries(1);  // slot 0 stays empty
  return entries;
}

std::vector<uint32_t>& ObjectTable::FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}

static size_t liveCount = 0;

ObjectHandle ObjectTable::Register(Object* object) {
  std::vector<Entry>& entries = Entries();
  std::vector<uint32_t>& free = FreeSlots();
  uint32_t slot;
  if (!free.empty()) {
    slot = free.back();
    free.pop_back();
  } else {
    slot = static_cast<uint32_t>(entries.size());
    entries.emplace_back();
  }
  entries[slot].object = object;
  ++liveCount;
  return ObjectHandle{slot, entries[slot].generation};
}

void ObjectTable::Unregister(ObjectHandle handle) {
  std::vector<Entry>& entries = Entries();
  if (handle.slot == 0 || handle.slot >= entries.size()) return;
  Entry& entry = entries[handle.slot];
  if (entry.generation != handle.generation) return;
  entry.object = nullptr;
  ++entry.generation;
  --liveCount;
  FreeSlots().push_back(handle.slot);
}

size_t ObjectTable::LiveCount() {
  return liveCount;
}

}  // namespace Engine
