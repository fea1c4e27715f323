#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/events/IEvent.h"
#include "engine/core/Callback.h"
#include "engine/core/GuardedCall.h"

namespace Tavik::Events {

// What the bus carries: a copyable value type deriving from IEvent. Const types are refused
// so that `const E` never opens a second channel beside E.
template <class E>
concept BusEvent =
    std::is_base_of_v<IEvent, E> && std::is_copy_constructible_v<E> && !std::is_const_v<E>;

// A typed event bus. Each event type E has its own listener list, called in descending
// order of priority and, at equal priority, in the order of subscription.
//
// Re-entrancy: a raise made while another raise runs (from inside a handler, directly or
// not) is copied into a FIFO queue and delivered after the outermost raise has called its
// last handler; raises made while the queue drains join its end and are delivered in the
// same pass. Deliveries therefore never nest: at most one list is being called at a time.
// Handlers that keep raising each other would keep the queue full for ever: past
// kMaxQueuedRaises deliveries in one pass the rest are dropped with one error.
//
// A list may change while it is being called: an unsubscribed listener is left in place,
// marked gone, and skipped (so the handler running stays intact); a listener subscribed meanwhile
// waits aside and joins the list when the call is over, so that raise does not reach it.
//
// A raise made when no raise is running allocates nothing; queued raises may. Main thread
// only. A handler whose target (or owner) was destroyed is skipped and dropped.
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

  // Removes every listener of E whose handler equals this one, whatever its priority;
  // does nothing when there is none.
  template <BusEvent E>
  void Unsubscribe(const Engine::Callback<E&>& handler);

  // Hands one copy of the event to E's handlers: a change made by one handler is seen by
  // those after it, never by the raiser. A handler that throws is logged and the raise
  // goes on with the next listener; Raise itself reports nothing.
  template <BusEvent E>
  void Raise(const E& event);

 private:
  template <class E>
  struct Listener {
    Engine::Callback<E&> handler;
    float priority = 0;
    bool removed = false;  // unsubscribed, or its target gone, while its list was being called
  };

  struct ListenerListBase {
    virtual ~ListenerListBase() = default;
  };

  template <class E>
  struct ListenerList final : ListenerListBase {
    std::vector<Listener<E>> listeners;  // descending priority, stable among equals
    std::vector<Listener<E>> joining;    // subscribed while being called, in order
    bool calling = false;
    bool changed = false;  // a listener left or joined while the list was being called

    void Insert(const Listener<E>& listener) {
      auto position = std::upper_bound(
          listeners.begin(), listeners.end(), listener.priority,
          [](float priority, const Listener<E>& existing) { return priority > existing.priority; });
      listeners.insert(position, listener);
    }

    void Add(const Listener<E>& listener) {
      if (!calling) {
        Insert(listener);
        return;
      }
      joining.push_back(listener);
      changed = true;
    }

    void Remove(const Engine::Callback<E&>& handler) {
      auto equal = [&handler](const Listener<E>& listener) { return listener.handler == handler; };
      std::erase_if(joining, equal);
      if (!calling) {
        std::erase_if(listeners, equal);
        return;
      }
      for (Listener<E>& listener : listeners) {
        if (equal(listener)) Drop(listener);
      }
    }

    // Marks a listener gone during a call. Its handler stays as it is until the call is
    // over, so a handler that unsubscribes itself is not destroyed while it runs.
    void Drop(Listener<E>& listener) {
      listener.removed = true;
      changed = true;
    }

    // Calls the listeners with the event. Never throws out of a handler.
    void Call(E& event) {
      calling = true;
      // While `calling` is set entries are only marked, never inserted, erased or changed,
      // so the vector neither moves nor changes size under this loop and each handler is
      // called where it is stored.
      for (Listener<E>& listener : listeners) {
        if (listener.removed) continue;
        if (!listener.handler.IsTargetAlive()) {
          Drop(listener);
          continue;
        }
        Engine::GuardedCall([&] { listener.handler(event); });
      }
      calling = false;
      if (changed) Settle();
    }

    // Called when a call of the list changed it: drops the listeners marked gone, then lets
    // in those subscribed meanwhile.
    void Settle() {
      changed = false;
      std::erase_if(listeners, [](const Listener<E>& listener) { return listener.removed; });
      for (const Listener<E>& listener : joining) {
        Insert(listener);
      }
      joining.clear();
    }
  };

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

  // Keeps a raise made during another for delivery after it.
  template <class E>
  void Enqueue(const E& event) {
    queue_.push_back(std::make_unique<QueuedEvent<E>>(event));
  }
  void DrainQueue();

  // Dense per-type index into lists_, handed out on a type's first use.
  template <class E>
  static size_t TypeIndex() {
    static const size_t index = NextTypeIndex();
    return index;
  }
  static size_t NextTypeIndex();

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
  if (std::isnan(priority)) throw std::logic_error("EventBus::Subscribe(): priority is NaN");
  FindOrCreate<E>().Add(Listener<E>{handler, priority});
}

template <BusEvent E>
void EventBus::Unsubscribe(const Engine::Callback<E&>& handler) {
  if (ListenerList<E>* list = Find<E>()) list->Remove(handler);
}

template <BusEvent E>
void EventBus::Raise(const E& event) {
  if (raising_) {
    Enqueue(event);
    return;
  }
  // With nobody listening no handler runs, so nothing can be queued either.
  ListenerList<E>* list = Find<E>();
  if (!list) return;
  OutermostRaise outermost(*this);
  E copy = event;
  list->Call(copy);
  if (!queue_.empty()) DrainQueue();
}

}  // namespace Tavik::Events
