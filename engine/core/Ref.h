#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/NullReferenceError.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTable.h"

namespace Engine {

// A reference to an engine object that reads as empty once the object is destroyed or
// its world is torn down. Any reference kept beyond the current call is a Ref.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(object ? object->Handle() : ObjectHandle{}) {}
  Ref(T& object) : handle_(object.Handle()) {}
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
      : Ref(other.Get()) {}

  // The object, or nullptr when it is gone or was never set.
  T* Get() const {
    Object* object = ObjectTable::Lookup(handle_);
    return object ? static_cast<T*>(object) : nullptr;
  }
  T* operator->() const { return &Value(); }
  T& operator*() const { return Value(); }
  T& Value() const {
    T* object = Get();
    if (!object) throw NullReferenceError(std::string("empty reference to ") + typeid(T).name());
    return *object;
  }

  explicit operator bool() const { return Get() != nullptr; }
  bool IsEmpty() const { return Get() == nullptr; }
  ObjectHandle Handle() const { return handle_; }
  void Reset() { handle_ = {}; }

  // Two refs are equal when they name the same object; all empty refs are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

  // A ref to the same object as another type, or empty when the object is not a T.
  template <class U>
  static Ref DynamicFrom(const Ref<U>& other) {
    return Ref(dynamic_cast<T*>(other.Get()));
  }

 private:
  ObjectHandle handle_;
};

}  // namespace Engine
