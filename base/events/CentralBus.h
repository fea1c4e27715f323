#pragma once

#include <utility>

#include "base/events/CentralBusService.h"
#include "base/events/EventBus.h"
#include "base/events/RaiseShortcuts.h"
#include "engine/core/Callback.h"
#include "engine/core/World.h"

namespace Tavik::Events {

// The event bus of the current world, for parts that must not know each other: anybody may
// raise an event of any type, and handlers subscribe per event type with a priority. Each
// world has a bus of its own, so worlds side by side never hear each other's events.
// The bus is made by the world's first subscription and lives until the world's objects
// are gone, so they may unsubscribe while it is torn down. With no world running nobody
// can be listening: a raise or an unsubscription does nothing, a subscription throws
// std::logic_error. Main thread only.
class CentralBus {
 public:
  CentralBus() = delete;

  // Delivers a copy of the event (see EventBus::Raise); the caller's variable is unchanged.
  // A raise in the world that raised E last goes straight to E's list (RaiseShortcuts).
  template <BusEvent E>
  static void Raise(const E& event) {
    RaiseShortcuts::Shortcut& shortcut = RaiseShortcuts::Of<E>();
    if (shortcut.world == Engine::World::CurrentOrNull() && shortcut.list) [[likely]] {
      shortcut.bus->Raise(static_cast<EventBus::ListenerList<E>&>(*shortcut.list), event);
      return;
    }
    RaiseTheLongWay(event);
  }

  template <BusEvent E>
  static void Subscribe(Engine::Callback<E&> handler, float priority) {
    Bus().Subscribe(handler, priority);
  }
  // A lambda handling E for as long as `owner` lives; the result unsubscribes it.
  template <BusEvent E, class F>
  static Engine::Callback<E&> Subscribe(Engine::Object& owner, F&& handler, float priority) {
    return Bus().Subscribe<E>(owner, std::forward<F>(handler), priority);
  }
  // The member function Method of `target` (`Subscribe<&Level::OnFlaskPicked>(*this, 0)`):
  // the fastest handler to raise to; see EventBus.
  template <auto Method, class T>
  requires MemberHandlerOf<Method, T>
  static void Subscribe(T& target, float priority) {
    Bus().Subscribe<Method>(target, priority);
  }

  // Removes every listener with an equal handler, whatever priority it was subscribed
  // with: the priority is taken only to mirror Subscribe.
  template <BusEvent E>
  static void Unsubscribe(const Engine::Callback<E&>& handler, float /*priority*/) {
    if (EventBus* bus = Existing()) bus->Unsubscribe(handler);
  }
  // Removes every listener subscribed as Method of `target`.
  template <auto Method, class T>
  requires MemberHandlerOf<Method, T>
  static void Unsubscribe(T& target) {
    if (EventBus* bus = Existing()) bus->Unsubscribe<Method>(target);
  }

 private:
  // Finds E's list through the current world and keeps the way for the next raise.
  template <BusEvent E>
  [[gnu::noinline]] static void RaiseTheLongWay(const E& event) {
    EventBus* bus = Existing();
    if (!bus) return;
    if (EventBus::ListenerList<E>* list = bus->ListOf<E>()) {
      RaiseShortcuts::Take(RaiseShortcuts::Of<E>(), Engine::World::Current(), *bus, *list);
      bus->Raise(*list, event);
    } else {
      bus->Raise(event);
    }
  }
  // Inline, so that a subscription costs no call to reach the bus.
  static EventBus& Bus() { return Engine::World::Current().Service<CentralBusService>().Bus(); }
  // The current world's bus, or nullptr when no world runs or none of its parts subscribed.
  static EventBus* Existing() {
    Engine::World* world = Engine::World::CurrentOrNull();
    if (!world) return nullptr;
    CentralBusService* service = world->FindService<CentralBusService>();
    return service ? &service->Bus() : nullptr;
  }
};

}  // namespace Tavik::Events
