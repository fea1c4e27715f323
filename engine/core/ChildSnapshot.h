#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Transform;

// The children of a transform as they were when asked for, to loop over while the loop
// reparents or destroys them: each child of then that still exists is visited once, in
// sibling order; one destroyed meanwhile is skipped.
class ChildSnapshot {
 public:
  class Iterator {
   public:
    Iterator(const Ref<Transform>* at, const Ref<Transform>* end);
    Transform* operator*() const;
    Iterator& operator++();
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    void SkipGone();
    const Ref<Transform>* at_;
    const Ref<Transform>* end_;
  };

  explicit ChildSnapshot(const std::vector<Transform*>& children);

  Iterator begin() const { return {children_.data(), children_.data() + children_.size()}; }
  Iterator end() const {
    const Ref<Transform>* last = children_.data() + children_.size();
    return {last, last};
  }

 private:
  std::vector<Ref<Transform>> children_;
};

}  // namespace Engine
