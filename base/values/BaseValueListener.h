#pragma once

#include <type_traits>

#include "base/values/BaseValue.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Tavik::Base {

// A scene component that follows one value asset D (a BaseValue<T>) and passes every
// change on to its onValueChanged event, so reactions can be wired in content. It listens
// exactly while it is enabled: changes made while it is disabled are lost to it, and it
// does not call its event when it becomes enabled. Without an asset it stays silent.
template <class T, class D>
class BaseValueListener : public Engine::Behaviour {
  static_assert(std::is_base_of_v<BaseValue<T>, D>, "D must be a BaseValue<T>");

 public:
  using Super = Engine::Behaviour;
  static void Reflect(Engine::ClassBuilder<BaseValueListener>& c) {
    c.Field("value", &BaseValueListener::value)
        .Field("onValueChanged", &BaseValueListener::onValueChanged)
        .Method("OnValueChanged", &BaseValueListener::OnValueChanged);
  }

  // Called with the new value at every change of the followed asset while enabled.
  Engine::Event<T> onValueChanged;

  // Passes the value straight to onValueChanged.
  void OnValueChanged(T newValue) { onValueChanged.Invoke(newValue); }

  // The followed asset's current value; NullReferenceError when no asset is set.
  const T& CurrentValue() const { return value->Value(); }

 protected:
  void OnEnable() override {
    if (D* asset = value.Get()) asset->AddListener(Listener());
  }
  // Also runs before the component is destroyed, so the asset never calls a dead listener.
  void OnDisable() override {
    if (D* asset = value.Get()) asset->RemoveListener(Listener());
  }

 private:
  // Made anew each time: removal matches by target and operation.
  Engine::Callback<T> Listener() { return {this, &BaseValueListener::OnValueChanged}; }

  Engine::Ref<D> value;  // from content; may be empty
};

}  // namespace Tavik::Base
