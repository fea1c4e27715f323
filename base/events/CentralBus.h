#pragma once

#include <utility>
#include "base/events/EventBus.h"

#include "engine/core/Callback.h"

namespace Tavik::Events {

// The one event bus of the program, for parts that must not know each other: anybody may
// raise an event of any type, and handlers subscribe per event type with a priority.
// The bus is created on first use, so it exists before anything can subscribe or raise; it
// is never replaced and never destroyed, so objects torn down while the program exits may
// still unsubscribe. Main thread only.
class CentralBus {
 public:
  CentralBus() = delete;

  // Delivers a copy of the event (see EventBus::Raise); the caller's variable is unchanged.
  template <BusEvent E>
  static void Raise(const E& event) {
    Bus().Raise(event);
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
    Bus().Unsubscribe(handler);
  }
  // Removes every listener subscribed as Method of `target`.
  template <auto Method, class T>
  requires MemberHandlerOf<Method, T>
  static void Unsubscribe(T& target) {
    Bus().Unsubscribe<Method>(target);
  }

 private:
  // Inline, so that a raise costs no call to reach the bus.
  static EventBus& Bus() {
    // Deliberately never deleted (see the class comment): no exit-time destructor can run
    // before a late Unsubscribe. It stays reachable, so leak checkers do not report it.
    static EventBus& bus = *new EventBus();
    return bus;
  }
};

}  // namespace Tavik::Events
