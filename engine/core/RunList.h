#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/WalkList.h"

namespace Engine {

// For a RunList whose items do not keep their place: removing one searches the list.
struct NoPlace {
  template <class U>
  int32_t* operator()(U& /*item*/) const {
    return nullptr;
  }
};

// The things a world or a service calls every frame (services, behaviours, particle systems,
// animation controllers), in the order they joined: a WalkList of items it does not own.
//
// `Place` may give where an item keeps its index in this list (int32_t*, -1 while not in
// it); the list keeps it up to date and removing an item is O(1). Without one, removing
// searches from the back, where the newest items are.
template <class T, class Place = NoPlace>
class RunList {
 public:
  explicit RunList(Place place = {}) : place_(place), items_(Rules{place}) {}

  // Adds an item that is not in the list yet.
  void Add(T& item) { items_.Add(&item); }
  // Removes the item if it is in the list.
  void Remove(T& item) {
    const ptrdiff_t index = IndexOf(item);
    if (index >= 0) items_.RemoveAt(static_cast<size_t>(index));
  }
  bool Contains(T& item) const { return IndexOf(item) >= 0; }
  // Items in the list, not counting the empty entries left by those that left.
  size_t Size() const { return items_.Size(); }
  // The entries, for reading between walks (one that left reads as nullptr).
  const std::vector<T*>& Items() const { return items_.Entries(); }

  // Calls step(item) for every item, as WalkList::Walk does.
  template <class F>
  void Run(F&& step) {
    items_.Walk([&step](T* item) { step(*item); });
  }

 private:
  // A hole is a null pointer; an item that keeps its place is told where it is.
  struct Rules {
    bool IsHole(T* item) const { return item == nullptr; }
    void MakeHole(T*& item) {
      if (int32_t* at = place(*item)) *at = -1;
      item = nullptr;
    }
    void Placed(T* item, size_t index) {
      if (int32_t* at = place(*item)) *at = static_cast<int32_t>(index);
    }
    [[no_unique_address]] Place place;
  };

  ptrdiff_t IndexOf(T& item) const {
    if (const int32_t* at = place_(item)) return *at;
    return items_.IndexOfLast([&item](const T* entry) { return entry == &item; });
  }

  [[no_unique_address]] Place place_;
  WalkList<T*, Rules> items_;
};

}  // namespace Engine
