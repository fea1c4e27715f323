#pragma once

#include "base/events/EventBus.h"

namespace Engine {
class World;
}

namespace Tavik::Events {

// One event type's way to its listener list in the bus of the world that raised it last
// (see RaiseShortcuts).
struct RaiseShortcut {
  const Engine::World* world = nullptr;  // whose bus holds `list`; null when none does
  EventBus* bus = nullptr;
  EventBus::ListenerListBase* list = nullptr;
  bool known = false;  // kept among the shortcuts RaiseShortcuts::Forget looks at
};

}  // namespace Tavik::Events
