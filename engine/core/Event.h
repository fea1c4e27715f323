#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/WalkList.h"

namespace Engine {

// One binding made in content: an operation of a target component, called with the
// event's arguments or with constants fixed when the content was loaded.
template <class... Args>
struct PersistentCall {
  using Body = std::function<void(Object&, Args...)>;
  Ref<Object> target;
  std::shared_ptr<const Body> body;
};

// An event that content binds and code listens to. Invoking calls the persistent bindings
// (in content order), then the runtime listeners (in the order they were added); calls
// whose target object was destroyed are skipped, and such listeners dropped. Adding or
// removing listeners from inside a call is safe: listeners added during a call are first
// called by the next one, listeners removed during a call are not called again. What a
// binding or listener throws is logged, and the next one is still called.
//
// An event invoked from inside its own calls runs again, up to kMaxDepth calls at once;
// one more is refused with an error logged, so bindings that trigger each other in a ring
// cut the chain there instead of overflowing the stack.
template <class... Args>
class Event {
 public:
  static constexpr int kMaxDepth = 8;

  Event() = default;
  // Copies carry the content bindings only, never the runtime listeners.
  Event(const Event& other) : persistent_(other.persistent_) {}
  Event& operator=(const Event& other) {
    persistent_ = other.persistent_;
    return *this;
  }

  void AddListener(Callback<Args...> listener) { listeners_.Add(std::move(listener)); }
  // A lambda listening for as long as `owner` lives; the result removes it again.
  template <class F>
  Callback<Args...> AddListener(Object& owner, F&& function) {
    Callback<Args...> listener = Callback<Args...>::Bound(owner, std::forward<F>(function));
    listeners_.Add(listener);
    return listener;
  }

  // Removes every listener equal to the given one.
  void RemoveListener(const Callback<Args...>& listener) {
    listeners_.RemoveIf([&listener](const Callback<Args...>& entry) { return entry == listener; });
  }

  void RemoveAllListeners() {
    listeners_.RemoveIf([](const Callback<Args...>&) { return true; });
  }

  void Invoke(Args... args) {
    if (depth_ >= kMaxDepth) {
      Log::Error("Event: invoked again inside " + std::to_string(kMaxDepth) +
                 " calls of itself (bindings that trigger each other?); this call is dropped");
      return;
    }
    DepthGuard guard(depth_);
    const size_t persistentCount = persistent_.size();
    for (size_t i = 0; i < persistentCount && i < persistent_.size(); ++i) {
      PersistentCall<Args...> call = persistent_[i];  // survives a rebinding inside the call
      Object* target = call.target.Get();
      if (target && call.body) GuardedCall([&] { (*call.body)(*target, args...); });
    }
    listeners_.Walk([&](const Callback<Args...>& entry) {
      Callback<Args...> listener = entry;  // survives its removal inside the call
      listener(args...);
    });
  }

  size_t ListenerCount() const { return listeners_.Size(); }

  // A token that expires when this event is destroyed, for holders of a plain pointer to it.
  std::weak_ptr<const void> Lifetime() const {
    if (!lifetime_) lifetime_ = std::make_shared<char>(0);
    return lifetime_;
  }

  const std::vector<PersistentCall<Args...>>& PersistentCalls() const { return persistent_; }
  std::vector<PersistentCall<Args...>>& PersistentCalls() { return persistent_; }

 private:
  // Counts the calls of this event under way, however each one ends.
  struct DepthGuard {
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
    int& depth;
  };

  // An empty callback is a hole; one whose target object was destroyed without removing
  // itself is passed over and dropped, so it cannot keep the listeners after it from being
  // called.
  struct ListenerRules {
    bool IsHole(const Callback<Args...>& entry) const { return entry.IsEmpty(); }
    void MakeHole(Callback<Args...>& entry) { entry = Callback<Args...>(); }
    bool IsLive(const Callback<Args...>& entry) const { return entry.IsTargetAlive(); }
  };

  std::vector<PersistentCall<Args...>> persistent_;
  WalkList<Callback<Args...>, ListenerRules> listeners_;
  int depth_ = 0;
  mutable std::shared_ptr<char> lifetime_;  // made on first request; never copied
};

}  // namespace Engine
