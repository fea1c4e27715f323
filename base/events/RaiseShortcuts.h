#pragma once

#include <cstddef>
#include <vector>

#include "base/events/EventBus.h"
#include "base/events/RaiseShortcut.h"

namespace Engine {
class World;
}

namespace Tavik::Events {

// Where a raise on the central bus finds its listeners at once: one shortcut per event type,
// to that type's list in the bus of the world that raised it last. A raise in the same world
// reads it straight from its static slot instead of going through the world, its services
// and the bus's table of lists; a raise in another world takes the long way and moves the
// shortcut there.
//
// A shortcut stays valid because a bus's lists stay put for the bus's life, and the bus
// forgets every shortcut into it as it goes (Forget), so a world made later at the same
// address never meets a list of the one before. Main thread only.
class RaiseShortcuts {
 public:
  RaiseShortcuts() = delete;

  using Shortcut = RaiseShortcut;

  template <class E>
  static Shortcut& Of() {
    return shortcut_<E>;
  }

  // Points `shortcut` at `list` of `bus`, the bus of `world`.
  static void Take(Shortcut& shortcut, const Engine::World& world, EventBus& bus,
                   EventBus::ListenerListBase& list);
  // Clears every shortcut into `bus`: it is going.
  static void Forget(const EventBus& bus);

 private:
  static constexpr size_t kRoom = 128;

  template <class E>
  static inline Shortcut shortcut_;
  // Every shortcut ever taken, at most one per event type.
  static std::vector<Shortcut*>& Known();
};

}  // namespace Tavik::Events
