#include "base/events/RaiseShortcuts.h"

namespace Tavik::Events {

void RaiseShortcuts::Take(Shortcut& shortcut, const Engine::World& world, EventBus& bus,
                          EventBus::ListenerListBase& list) {
  if (!shortcut.known) {
    Known().push_back(&shortcut);
    shortcut.known = true;
  }
  shortcut.world = &world;
  shortcut.bus = &bus;
  shortcut.list = &list;
}

void RaiseShortcuts::Forget(const EventBus& bus) {
  for (Shortcut* shortcut : Known()) {
    if (shortcut->bus == &bus) *shortcut = Shortcut{nullptr, nullptr, nullptr, true};
  }
}

std::vector<RaiseShortcuts::Shortcut*>& RaiseShortcuts::Known() {
  // Room for more event types than the game has, taken at the first shortcut, so that a
  // type first raised in the middle of a day allocates nothing.
  static std::vector<Shortcut*> known = [] {
    std::vector<Shortcut*> room;
    room.reserve(kRoom);
    return room;
  }();
  return known;
}

}  // namespace Tavik::Events
