/*
 * Maps handles of originals to their copies in a hash table with linear probing. Map makes room
 * before it searches, because Find needs a non-empty table with a free entry to stop at.
 */
#include "engine/content/CopyContext.h"

#include <bit>
#include <cstdint>

namespace Engine {

void CopyContext::Reserve(size_t count) {
  if (2 * count <= entries_.size()) return;
  std::vector<Entry> old = std::move(entries_);
  // Five mappings ask for 10 entries and get 16. The new length changes where handles belong, so
  // old entries are searched in again.
  entries_.assign(std::bit_ceil(2 * count), Entry{});
  for (const Entry& entry : old) {
    if (!entry.original.IsEmpty()) entries_[Find(entry.original)] = entry;
  }
}

void CopyContext::Map(const Object& original, Object& copy) {
  Reserve(count_ + 1);
  Entry& entry = entries_[Find(original.Handle())];
  // Mapping the same original again replaces its copy without counting twice.
  if (entry.original.IsEmpty()) ++count_;
  entry = Entry{original.Handle(), &copy};
}

Object* CopyContext::Remap(ObjectHandle original) const {
  if (!entries_.empty()) {
    const Entry& entry = entries_[Find(original)];
    if (!entry.original.IsEmpty()) return entry.copy;
  }
  return ObjectTable::Lookup(original);
}

size_t CopyContext::Find(ObjectHandle original) const {
  // Slots are handed out in sequence; a multiplicative mix, read from its top bits, spreads
  // them over the table.
  const uint64_t key = (uint64_t{original.slot} << 32) ^ original.generation;
  const size_t mask = entries_.size() - 1;
  // With 16 entries the shift is 60, leaving the top four bits: an index from 0 to 15.
  const int shift = 64 - std::countr_zero(entries_.size());
  size_t at = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift) & mask;
  while (!entries_[at].original.IsEmpty() && !(entries_[at].original == original))
    at = (at + 1) & mask;
  return at;
}

}  // namespace Engine
