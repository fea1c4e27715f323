#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

// Entries of one kind held in reusable slots, each named by a Handle<Tag> whose generation
// tells the entry from later ones in the same slot. Used for the object table, routines and
// tweens.
//
// Slots sit in chunks that never move: an entry stays where it is while the pool grows, so
// code running from inside an entry (a tween's setter that starts another tween) is never
// moved under itself, and a walk over the slots stays contiguous within a chunk. A freed
// slot keeps its value until it is taken again, so buffers an entry grew are reused by the
// next one; the owner resets what must start afresh. Main thread only.
template <class T, class Tag>
class SlotPool {
 public:
  using Id = Handle<Tag>;

  SlotPool() { MakeSlot(); }  // slot 0 is never taken, so an empty handle finds nothing
  SlotPool(const SlotPool&) = delete;
  SlotPool& operator=(const SlotPool&) = delete;

  // Takes a free slot (the last one freed first) or a new one, and makes it live.
  Id Acquire() {
    uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = MakeSlot();
    }
    Slot& taken = SlotAt(slot);
    taken.live = true;
    ++live_;
    return Id{slot, taken.generation};
  }

  // The entry a handle names, or nullptr once it was retired (or for an empty handle).
  T* Find(Id id) {
    if (id.slot >= count_) return nullptr;
    Slot& slot = SlotAt(id.slot);
    return slot.live && slot.generation == id.generation ? &slot.value : nullptr;
  }
  const T* Find(Id id) const { return const_cast<SlotPool*>(this)->Find(id); }

  // Ends the entry: its handles find nothing from now on. The slot is only reused once
  // Recycle gives it back, so its value may still be read or run meanwhile. False when the
  // handle named no live entry.
  bool Retire(Id id) {
    if (!Find(id)) return false;
    Slot& slot = SlotAt(id.slot);
    slot.live = false;
    ++slot.generation;
    --live_;
    return true;
  }
  void Recycle(uint32_t slot) { free_.push_back(slot); }
  // Retire and Recycle at once.
  bool Release(Id id) {
    if (!Retire(id)) return false;
    Recycle(id.slot);
    return true;
  }

  // For the owner walking its slots: any slot in 1..SlotCount()-1, live or not.
  T& operator[](uint32_t slot) { return SlotAt(slot).value; }
  const T& operator[](uint32_t slot) const { return const_cast<SlotPool&>(*this)[slot]; }
  bool IsLive(uint32_t slot) const { return const_cast<SlotPool*>(this)->SlotAt(slot).live; }
  // The handle of the entry now in a live slot.
  Id IdOf(uint32_t slot) const {
    return Id{slot, const_cast<SlotPool*>(this)->SlotAt(slot).generation};
  }
  uint32_t SlotCount() const { return count_; }
  size_t LiveCount() const { return live_; }

 private:
  static constexpr uint32_t kChunkBits = 7;
  static constexpr uint32_t kChunkSize = 1u << kChunkBits;

  struct Slot {
    T value{};
    uint32_t generation = 1;  // a handle's generation is never 0, an empty handle's is
    bool live = false;
  };

  Slot& SlotAt(uint32_t slot) { return chunks_[slot >> kChunkBits][slot & (kChunkSize - 1)]; }

  uint32_t MakeSlot() {
    if ((count_ & (kChunkSize - 1)) == 0) chunks_.push_back(std::make_unique<Slot[]>(kChunkSize));
    return count_++;
  }

  std::vector<std::unique_ptr<Slot[]>> chunks_;
  uint32_t count_ = 0;  // slots made so far, slot 0 included
  std::vector<uint32_t> free_;
  size_t live_ = 0;
};

}  // namespace Engine
