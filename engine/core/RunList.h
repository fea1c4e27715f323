#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/GuardedCall.h"

namespace Engine {

// For a RunList whose items do not keep their place: removing one searches the list.
struct NoPlace {
  template <class U>
  int32_t* operator()(U& /*item*/) const {
    return nullptr;
  }
};

// The things a world or a service calls every frame (services, behaviours, particle systems,
// animation controllers), in the order they joined. It may change while it is walked, also
// from inside a walk of the same list (a walk inside a walk is safe): an item that leaves is
// skipped at once by every walk under way, one that joins is first called by the next walk.
// Leaving leaves an empty entry behind; the list is compacted once no walk is under way and
// half of it is empty, so joining and leaving cost O(1) on average.
//
// `Place` may give where an item keeps its index in this list (int32_t*, -1 while not in
// it); the list keeps it up to date and removing an item is O(1). Without one, removing
// searches from the back, where the newest items are.
template <class T, class Place = NoPlace>
class RunList {
 public:
  explicit RunList(Place place = {}) : place_(place) {}
  RunList(const RunList&) = delete;
  RunList& operator=(const RunList&) = delete;

  // Adds an item that is not in the list yet.
  void Add(T& item) {
    if (int32_t* at = place_(item)) *at = static_cast<int32_t>(items_.size());
    items_.push_back(&item);
  }
  // Removes the item if it is in the list.
  void Remove(T& item) {
    const ptrdiff_t index = IndexOf(item);
    if (index >= 0) RemoveAt(static_cast<size_t>(index));
  }
  bool Contains(T& item) const { return IndexOf(item) >= 0; }
  // Items in the list, not counting the empty entries left by those that left.
  size_t Size() const { return items_.size() - holes_; }
  // The entries, for reading between walks (one that left reads as nullptr).
  const std::vector<T*>& Items() const { return items_; }

  // Calls step(item) for every item, guarded: what one throws is logged and the walk goes on.
  template <class F>
  void Run(F&& step) {
    ++walks_;
    const size_t count = items_.size();  // items that join meanwhile wait for the next walk
    for (size_t i = 0; i < count; ++i) {
      if (T* item = items_[i]) GuardedCall([&] { step(*item); });
    }
    --walks_;
    Compact();
  }

 private:
  ptrdiff_t IndexOf(T& item) const {
    if (const int32_t* at = place_(item)) return *at;
    for (size_t i = items_.size(); i-- > 0;) {
      if (items_[i] == &item) return static_cast<ptrdiff_t>(i);
    }
    return -1;
  }

  void RemoveAt(size_t index) {
    if (int32_t* at = place_(*items_[index])) *at = -1;
    items_[index] = nullptr;  // walks under way keep their indices
    ++holes_;
    Compact();
  }

  void Compact() {
    if (walks_ > 0 || holes_ == 0 || holes_ * 2 < items_.size()) return;
    size_t kept = 0;
    for (T* item : items_) {
      if (!item) continue;
      if (int32_t* at = place_(*item)) *at = static_cast<int32_t>(kept);
      items_[kept++] = item;
    }
    items_.resize(kept);
    holes_ = 0;
  }

  std::vector<T*> items_;
  size_t holes_ = 0;
  int walks_ = 0;  // walks under way, nested ones included
  [[no_unique_address]] Place place_;
};

}  // namespace Engine
