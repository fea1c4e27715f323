#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/GuardedCall.h"

namespace Engine {

// The components a service advances every frame, in the order they joined. Components may
// join or leave while the list runs (a clip's activity key enables and disables others):
// one that leaves is skipped at once, one that joins runs from the next run on.
template <class T>
class RunList {
 public:
  void Add(T& item) { items_.push_back(&item); }
  void Remove(T& item) {
    auto found = std::find(items_.begin(), items_.end(), &item);
    if (found == items_.end()) return;
    if (running_) {
      *found = nullptr;  // compacted when the run ends, so indices stay put meanwhile
      holes_ = true;
    } else {
      items_.erase(found);
    }
  }
  size_t Size() const { return items_.size(); }

  // Calls step(item) for each item; what one throws is logged and the others still run.
  template <class F>
  void Run(F&& step) {
    running_ = true;
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i) {
      if (T* item = items_[i]) GuardedCall([&] { step(*item); });
    }
    running_ = false;
    if (holes_) {
      std::erase(items_, nullptr);
      holes_ = false;
    }
  }

 private:
  std::vector<T*> items_;
  bool running_ = false;
  bool holes_ = false;
};

}  // namespace Engine
