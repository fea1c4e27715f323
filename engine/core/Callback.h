#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/NullReferenceError.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTable.h"

namespace Engine {

// A target plus an operation on it (or a free function, or a function bound to an owner
// object). Two callbacks are equal when they name the same target and the same operation,
// so a callback made anew for a removal removes the one added earlier; a bound function is
// equal only to copies of itself. When the target or owner is an engine object it is held
// by handle: lists skip a callback whose target was destroyed, and calling one throws
// NullReferenceError.
template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <class T>
  Callback(T* target, void (T::*operation)(Args...)) {
    static_assert(sizeof(operation) <= sizeof(Storage), "member pointer too large");
    std::memcpy(operation_.data(), &operation, sizeof(operation));
    invoke_ = &InvokeMember<T>;
    if constexpr (std::is_base_of_v<Object, T>) {
      handle_ = target ? target->Handle() : ObjectHandle{};
    }
    target_ = target;
  }

  explicit Callback(void (*function)(Args...)) {
    std::memcpy(operation_.data(), &function, sizeof(function));
    invoke_ = &InvokeFree;
  }

  // A function (a lambda) that lives as long as `owner`: lists skip it once the owner is
  // destroyed. Keep the result to remove it again.
  template <class F>
  static Callback Bound(Object& owner, F&& function) {
    Callback bound;
    bound.function_ =
        std::make_shared<const std::function<void(Args...)>>(std::forward<F>(function));
    bound.invoke_ = &InvokeBound;
    bound.handle_ = owner.Handle();
    bound.target_ = &owner;
    return bound;
  }

  void operator()(Args... args) const {
    if (!invoke_) throw NullReferenceError("empty callback");
    invoke_(*this, args...);
  }

  bool IsEmpty() const { return invoke_ == nullptr; }
  // False once the engine object it targets is destroyed; true for other targets.
  bool IsTargetAlive() const {
    return handle_.IsEmpty() || ObjectTable::Lookup(handle_) != nullptr;
  }
  // The target, or nullptr for a free function; not checked for liveness.
  const void* Target() const { return target_; }
  // The engine object whose end ends the callback (its target or owner), or an empty handle
  // when there is none: what IsTargetAlive looks up, for lists that keep liveness aside.
  ObjectHandle Owner() const { return handle_; }

  friend bool operator==(const Callback& a, const Callback& b) {
    return a.invoke_ == b.invoke_ && a.target_ == b.target_ && a.handle_ == b.handle_ &&
           a.operation_ == b.operation_ && a.function_ == b.function_;
  }

 private:
  using Storage = std::array<unsigned char, 2 * sizeof(void*)>;
  using Invoker = void (*)(const Callback&, Args...);

  template <class T>
  static void InvokeMember(const Callback& self, Args... args) {
    void (T::*operation)(Args...);
    std::memcpy(&operation, self.operation_.data(), sizeof(operation));
    T* target = static_cast<T*>(const_cast<void*>(self.target_));
    if constexpr (std::is_base_of_v<Object, T>) {
      if (!target || ObjectTable::Lookup(self.handle_) == nullptr) {
        throw NullReferenceError("callback target was destroyed");
      }
    }
    if (!target) throw NullReferenceError("callback without target");
    (target->*operation)(args...);
  }

  static void InvokeFree(const Callback& self, Args... args) {
    void (*function)(Args...);
    std::memcpy(&function, self.operation_.data(), sizeof(function));
    function(args...);
  }

  static void InvokeBound(const Callback& self, Args... args) {
    if (ObjectTable::Lookup(self.handle_) == nullptr) {
      throw NullReferenceError("callback owner was destroyed");
    }
    (*self.function_)(args...);
  }

  Invoker invoke_ = nullptr;
  const void* target_ = nullptr;
  ObjectHandle handle_;
  Storage operation_{};
  std::shared_ptr<const std::function<void(Args...)>> function_;  // of a bound function
};

}  // namespace Engine
