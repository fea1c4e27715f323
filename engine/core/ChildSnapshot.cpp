/*
 * Copies a child list into refs and walks it in order, passing over refs that are empty by then.
 */
#include "engine/core/ChildSnapshot.h"

#include "engine/core/Transform.h"

namespace Engine {

ChildSnapshot::ChildSnapshot(const std::vector<Transform*>& children)
    : children_(children.begin(), children.end()) {}

ChildSnapshot::Iterator::Iterator(const Ref<Transform>* at, const Ref<Transform>* end)
    : at_(at), end_(end) {
  // The first child may already be gone, so the start needs the same skip as each step.
  SkipGone();
}

Transform* ChildSnapshot::Iterator::operator*() const {
  return at_->Get();
}

ChildSnapshot::Iterator& ChildSnapshot::Iterator::operator++() {
  ++at_;
  SkipGone();
  return *this;
}

void ChildSnapshot::Iterator::SkipGone() {
  // The end test comes first, as there is no ref to read at the end position.
  while (at_ != end_ && at_->IsEmpty())
    ++at_;
}

}  // namespace Engine
