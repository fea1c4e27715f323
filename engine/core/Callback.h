#pragma once

#include <array>
#include <cstring>
#include <type_traits>

#include "engine/core/NullReferenceError.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTable.h"

namespace Engine {

// A target plus an operation on it (or a free function). Two callbacks are equal when they
// name the same target and the same operation, so a callback made anew for a removal
// removes the one added earlier. When the target is an engine object it is held by
// handle: calling a callback whose target was destroyed throws NullReferenceError.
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

  friend bool operator==(const Callback& a, const Callback& b) {
    return a.invoke_ == b.invoke_ && a.target_ == b.target_ && a.handle_ == b.handle_ &&
           a.operation_ == b.operation_;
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

  Invoker invoke_ = nullptr;
  const void* target_ = nullptr;
  ObjectHandle handle_;
  Storage operation_{};
};

}  // namespace Engine
