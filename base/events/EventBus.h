#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/events/IEvent.h"
#include "base/events/MemberHandler.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/TypeSlots.h"
#include "engine/core/WalkList.h"

namespace Tavik::Events {

// What the bus carries: a copyable value type deriving from IEvent. Const types are refused
// so that `const E` never opens a second channel beside E.
template <class E>
concept BusEvent =
    std::is_base_of_v<IEvent, E> && std::is_copy_constructible_v<E> && !std::is_const_v<E>;

// A member function `void C::Method(E&)` handling a bus event E, and a target of class C or
// of one derived from it.
template <auto Method, class T>
concept MemberHandlerOf = requires { typename MemberHandler<Method>::Event; } &&
                          BusEvent<typename MemberHandler<Method>::Event> &&
                          std::derived_from<T, typename MemberHandler<Method>::Target>;

// A typed event bus. Each event type E has its own listener list, called in descending
// order of priority and, at equal priority, in the order of subscription.
//
// A handler is either a member function named at compile time (`Subscribe<&T::OnE>(t, p)`),
// the fast form: the list keeps the target and a plain function that calls the member, so a
// handler costs one indirect call; or any Engine::Callback, kept whole and called through it.
// Each form is removed by its own form of Unsubscribe.
//
// Re-entrancy: a raise made while another raise runs (from inside a handler, directly or
// not) is copied into a FIFO queue and delivered after the outermost raise has called its
// last handler; raises made while the queue drains join its end and are delivered in the
// same pass. Deliveries therefore never nest: at most one list is being called at a time.
// Handlers that keep raising each other would keep the queue full for ever: past
// kMaxQueuedRaises deliveries in one pass the rest are dropped with one error.
//
// A list may change while it is being called (an Engine::WalkList): an unsubscribed listener
// is skipped at once, its handler kept intact while it runs; a listener subscribed meanwhile
// takes its place in the order when the call is over, so that raise does not reach it.
//
// A raise made when no raise is running allocates nothing; queued raises may. Main thread
// only. A handler whose engine object (its target, or a lambda's owner) was destroyed is
// skipped and dropped; a target of any other kind must unsubscribe before it goes.
class EventBus {
 public:
  static constexpr size_t kMaxQueuedRaises = 100000;

  EventBus() = default;
  EventBus(const EventBus&) = delete;
  EventBus& operator=(const EventBus&) = delete;

  // Adds a listener after every existing one of equal or higher priority. Subscribing an
  // equal handler again adds a second listener, called once more per raise.
  // Throws std::logic_error for an empty handler or a NaN priority (it would not sort).
  template <BusEvent E>
  void Subscribe(Engine::Callback<E&> handler, float priority);
  // A lambda handling E for as long as `owner` lives; the result unsubscribes it.
  template <BusEvent E, class F>
  Engine::Callback<E&> Subscribe(Engine::Object& owner, F&& handler, float priority) {
    Engine::Callback<E&> bound = Engine::Callback<E&>::Bound(owner, std::forward<F>(handler));
    Subscribe<E>(bound, priority);
    return bound;
  }
  // The member function Method of `target`, otherwise as the Callback form. `target` may
  // be of a class derived from Method's; when it is an engine object its handler goes once
  // the object is destroyed.
  template <auto Method, class T>
  requires MemberHandlerOf<Method, T>
  void Subscribe(T& target, float priority);

  // Removes every listener of E whose handler equals this one, whatever its priority;
  // does nothing when there is none.
  template <BusEvent E>
  void Unsubscribe(const Engine::Callback<E&>& handler);
  // Removes every listener subscribed as Method of `target`, whatever its priority.
  template <auto Method, class T>
  requires MemberHandlerOf<Method, T>
  void Unsubscribe(T& target);

  // Hands one copy of the event to E's handlers: a change made by one handler is seen by
  // those after it, never by the raiser. A handler that throws is logged and the raise
  // goes on with the next listener; Raise itself reports nothing.
  template <BusEvent E>
  void Raise(const E& event);

 private:
  // Both forms of handler are called the same way, `call(target, event)`; a Callback is
  // kept on the heap so that `target` stays valid while the list moves its listeners.
  template <class E>
  struct Listener {
    void* target = nullptr;  // the member function's object, or `*callback`
    // Null once the listener is gone (unsubscribed, or its owner destroyed) while its list
    // may be being called: the handler itself goes with the listener, once no call runs.
    void (*call)(void*, E&) = nullptr;
    Engine::ObjectHandle owner;  // the engine object whose end ends the handler, or empty
    float priority = 0;
    std::unique_ptr<Engine::Callback<E&>> callback;  // a handler given as a Callback

    static void CallCallback(void* callback, E& event) {
      (*static_cast<Engine::Callback<E&>*>(callback))(event);
    }
  };

  // Listeners by descending priority, stable among equals; one whose owner was destroyed
  // is skipped and dropped.
  template <class E>
  struct ListenerRules {
    bool IsHole(const Listener<E>& listener) const { return listener.call == nullptr; }
    void MakeHole(Listener<E>& listener) { listener.call = nullptr; }
    bool IsLive(const Listener<E>& listener) const {
      return listener.owner.IsEmpty() || Engine::ObjectTable::Lookup(listener.owner) != nullptr;
    }
    bool Before(const Listener<E>& a, const Listener<E>& b) const {
      return a.priority > b.priority;
    }
  };

 public:
  struct ListenerListBase {
    virtual ~ListenerListBase() = default;
  };

  template <class E>
  struct ListenerList final : ListenerListBase {
    Engine::WalkList<Listener<E>, ListenerRules<E>> listeners;

    // Calls the listeners with the event. Never throws out of a handler. Inline in Raise, so
    // that a raise makes no call but the handlers'.
    [[gnu::always_inline]] void Call(E& event) {
      listeners.Walk([&event](Listener<E>& listener) { listener.call(listener.target, event); });
    }
  };

  // E's listeners, or nullptr while nobody ever subscribed to E. A list stays put for the
  // bus's life, so a caller raising E often may keep it and raise to it directly.
  template <BusEvent E>
  ListenerList<E>* ListOf() const {
    return Find<E>();
  }
  // Raise, to E's list of this bus.
  template <BusEvent E>
  void Raise(ListenerList<E>& list, const E& event);

 private:
  struct QueuedEventBase {
    virtual ~QueuedEventBase() = default;
    virtual void DeliverTo(EventBus& bus) = 0;
  };

  // A raise made during another raise: the copy its handlers will share.
  template <class E>
  struct QueuedEvent final : QueuedEventBase {
    explicit QueuedEvent(const E& raised) : event(raised) {}
    void DeliverTo(EventBus& bus) override {
      if (ListenerList<E>* list = bus.Find<E>()) list->Call(event);
    }
    E event;
  };

  // Marks the outermost raise; however it ends, the bus is left ready for the next one.
  class OutermostRaise {
   public:
    explicit OutermostRaise(EventBus& bus) : bus_(bus) { bus_.raising_ = true; }
    ~OutermostRaise() {
      bus_.queue_.clear();
      bus_.raising_ = false;
    }
    OutermostRaise(const OutermostRaise&) = delete;
    OutermostRaise& operator=(const OutermostRaise&) = delete;

   private:
    EventBus& bus_;
  };

  // Throws std::logic_error for a NaN priority.
  static void CheckPriority(float priority);

  // Keeps a raise made during another for delivery after it.
  template <class E>
  void Enqueue(const E& event) {
    queue_.push_back(std::make_unique<QueuedEvent<E>>(event));
  }
  void DrainQueue();

  // Dense per-type index into lists_, from 1, handed out as the program starts (see
  // TypeSlots); every bus numbers event types alike.
  template <class E>
  static size_t TypeIndex() {
    return Engine::TypeSlots<EventBus>::Of<E>();
  }

  template <class E>
  ListenerList<E>* Find() const {
    const size_t index = TypeIndex<E>();
    if (index >= lists_.size()) return nullptr;
    return static_cast<ListenerList<E>*>(lists_[index].get());
  }

  template <class E>
  ListenerList<E>& FindOrCreate() {
    const size_t index = TypeIndex<E>();
    if (index >= lists_.size()) lists_.resize(index + 1);
    if (!lists_[index]) lists_[index] = std::make_unique<ListenerList<E>>();
    return static_cast<ListenerList<E>&>(*lists_[index]);
  }

  // Lists are held by pointer so that one stays put while another type's list is created
  // from inside its handlers.
  std::vector<std::unique_ptr<ListenerListBase>> lists_;
  std::vector<std::unique_ptr<QueuedEventBase>> queue_;
  bool raising_ = false;
};

template <BusEvent E>
void EventBus::Subscribe(Engine::Callback<E&> handler, float priority) {
  if (handler.IsEmpty()) throw std::logic_error("EventBus::Subscribe(): empty handler");
  CheckPriority(priority);
  Listener<E> listener;
  listener.callback = std::make_unique<Engine::Callback<E&>>(std::move(handler));
  listener.target = listener.callback.get();
  listener.call = &Listener<E>::CallCallback;
  listener.owner = listener.callback->Owner();
  listener.priority = priority;
  FindOrCreate<E>().listeners.Add(std::move(listener));
}

template <auto Method, class T>
requires MemberHandlerOf<Method, T>
void EventBus::Subscribe(T& target, float priority) {
  using Handler = MemberHandler<Method>;
  CheckPriority(priority);
  Listener<typename Handler::Event> listener;
  listener.target = Handler::Erase(target);
  listener.call = &Handler::Call;
  if constexpr (std::is_base_of_v<Engine::Object, T>) {
    listener.owner = target.Handle();
  }
  listener.priority = priority;
  FindOrCreate<typename Handler::Event>().listeners.Add(std::move(listener));
}

template <BusEvent E>
void EventBus::Unsubscribe(const Engine::Callback<E&>& handler) {
  if (ListenerList<E>* list = Find<E>()) {
    list->listeners.RemoveIf([&handler](const Listener<E>& listener) {
      return listener.callback && *listener.callback == handler;
    });
  }
}

template <auto Method, class T>
requires MemberHandlerOf<Method, T>
void EventBus::Unsubscribe(T& target) {
  using Handler = MemberHandler<Method>;
  using E = typename Handler::Event;
  if (ListenerList<E>* list = Find<E>()) {
    list->listeners.RemoveIf([object = Handler::Erase(target)](const Listener<E>& listener) {
      return listener.call == &Handler::Call && listener.target == object;
    });
  }
}

template <BusEvent E>
void EventBus::Raise(const E& event) {
  if (ListenerList<E>* list = Find<E>()) {
    Raise(*list, event);
    return;
  }
  // Nobody listens to E yet; a raise queued behind the one under way may still reach a
  // listener subscribed before the queue drains.
  if (raising_) [[unlikely]] Enqueue(event);
}

template <BusEvent E>
void EventBus::Raise(ListenerList<E>& list, const E& event) {
  if (raising_) [[unlikely]] {
    Enqueue(event);
    return;
  }
  // With nobody listening no handler runs, so nothing can be queued either.
  if (list.listeners.IsEmpty()) return;
  OutermostRaise outermost(*this);
  E copy = event;
  list.Call(copy);
  if (!queue_.empty()) [[unlikely]] DrainQueue();
}

}  // namespace Tavik::Events
