#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/HierarchyOrder.h"

namespace Engine {

// Components kept in hierarchy order (see HierarchyOrder) as they join, for the few things
// whose order matters and that are looked at every frame (cameras, canvases): adding finds
// the place once, reading costs nothing. A component moved in the hierarchy later keeps its
// place until it joins again. Holds raw pointers: a component leaves before it is freed.
template <class T>
class HierarchyList {
 public:
  void Add(T& item) {
    Remove(item);
    auto place = std::find_if(items_.begin(), items_.end(), [&item](const T* other) {
      return HierarchyOrder::Before(item.GetTransform(), other->GetTransform());
    });
    items_.insert(place, &item);
  }
  void Remove(T& item) { std::erase(items_, &item); }
  const std::vector<T*>& Items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace Engine
