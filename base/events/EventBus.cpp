#include "base/events/EventBus.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace Tavik::Events {

void EventBus::CheckPriority(float priority) {
  if (std::isnan(priority)) throw std::logic_error("EventBus::Subscribe(): priority is NaN");
}

void EventBus::DrainQueue() {
  // Deliveries may append to the queue, so it is walked by index and each event is taken
  // out of its slot before it is delivered.
  for (size_t i = 0; i < queue_.size(); ++i) {
    if (i == kMaxQueuedRaises) {
      Engine::Log::Error("event bus: handlers raised more than " +
                         std::to_string(kMaxQueuedRaises) + " events inside one raise; the " +
                         std::to_string(queue_.size() - i) + " still queued are dropped");
      return;
    }
    std::unique_ptr<QueuedEventBase> next = std::move(queue_[i]);
    next->DeliverTo(*this);
  }
}

}  // namespace Tavik::Events
