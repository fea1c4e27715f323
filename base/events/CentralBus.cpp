#include "base/events/CentralBus.h"

namespace Tavik::Events {

EventBus& CentralBus::Bus() {
  // Deliberately never deleted (see the class comment): no exit-time destructor can run
  // before a late Unsubscribe. It stays reachable, so leak checkers do not report it.
  static EventBus& bus = *new EventBus();
  return bus;
}

}  // namespace Tavik::Events
