#include "base/events/EventBus.h"

namespace Tavik::Events {

size_t EventBus::NextTypeIndex() {
  static size_t next = 0;
  return next++;
}

void EventBus::DrainQueue() {
  // Deliveries may append to the queue, so it is walked by index and each event is taken
  // out of its slot before it is delivered.
  for (size_t i = 0; i < queue_.size(); ++i) {
    std::unique_ptr<QueuedEventBase> next = std::move(queue_[i]);
    next->DeliverTo(*this);
  }
}

}  // namespace Tavik::Events
