#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Asset.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/math/MathTypes.h"

namespace Tavik::Base {

// An observable value: a data asset holding one current value of T while the game runs,
// which calls its listeners every time the value is set. Parts of a scene that share a
// piece of state reference the same value asset instead of one another.
//
// Everything here is run-time state: nothing is read from content, and nothing is reset
// while the asset stays loaded (a value set in one scene is still set in the next). The
// listener list is made when it is first needed, so a value nobody listens to, sets or
// removes a listener from never makes one. Main thread only.
template <class T>
class BaseValue : public Engine::Asset {
 public:
  using Super = Engine::Asset;
  // The current value; T's zero until it is first set (HasBeenSet() is not consulted).
  const T& Value() const { return value; }
  // Stores `v`, then calls every listener with it before returning, also when it equals the
  // value held before. A listener that reads the asset sees the new value, HasBeenSet() true.
  void SetValue(T v) {
    value = std::move(v);
    hasBeenSet = true;
    InvokeVortaEvent();
  }
  // Stores `v` without calling any listener.
  void SetSilently(T v) {
    value = std::move(v);
    hasBeenSet = true;
  }
  // Whether SetValue or SetSilently has been called since the asset was loaded.
  bool HasBeenSet() const { return hasBeenSet; }

  void AddListener(Engine::Callback<T> listener) { VortaEvent().AddListener(listener); }
  // Removes every listener equal to this one (same target and operation), so a callback
  // made anew removes the one added before; one never added changes nothing.
  void RemoveListener(const Engine::Callback<T>& listener) {
    VortaEvent().RemoveListener(listener);
  }

 protected:
  BaseValue() = default;

 private:
  // All zeros. GLM starts quaternions at the identity rotation, but a value that was never
  // set holds the zero quaternion, like every other type's zero.
  static T Zero() {
    if constexpr (std::is_same_v<T, Engine::Quaternion>) {
      return Engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
    } else {
      return T{};
    }
  }

  Engine::Event<T>& VortaEvent() {
    if (!vortaEvent) vortaEvent = std::make_unique<Engine::Event<T>>();
    return *vortaEvent;
  }
  void InvokeVortaEvent() { VortaEvent().Invoke(value); }

  T value = Zero();
  bool hasBeenSet = false;
  std::unique_ptr<Engine::Event<T>> vortaEvent;  // the listener list; absent until needed
};

}  // namespace Tavik::Base
