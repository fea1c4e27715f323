#pragma once

#include <cstdint>

#include "base/values/PositionAndRotation.h"
#include "base/values/PositionAndRotationValue.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace Tavik::Base {

// Drives its own transform's world position and rotation from a PositionAndRotationValue
// asset: every frame after the updates, every physics step, or at each notified change of
// the value. Subclasses override OnChange to do something else with the values.
//
// In the per-frame and per-step modes the asset is required: without one every frame or
// step logs a NullReferenceError. In the change mode a missing asset is skipped. The change
// subscription is made when the component wakes and lasts until it is destroyed; disabling
// the component does not end it.
class PositionAndRotationUpdaterBase : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  enum class UpdateType : int32_t {
    LateUpdate = 0,   // every frame, after all per-frame updates
    FixedUpdate = 1,  // every physics step
    EventUpdate = 2,  // whenever the asset notifies its listeners
  };

  static void Reflect(Engine::ClassBuilder<PositionAndRotationUpdaterBase>& c);

 protected:
  void Wake() override;
  void PhysicsStep() override;
  void AfterUpdate() override;
  void OnDestroy() override;

  // Sets the transform's world position and rotation in one call.
  virtual void OnChange(PositionAndRotation posAndRot);

 private:
  // Made anew each time: removal matches by target and operation. OnChange is reached
  // through the virtual slot, so a subclass's override is the one called.
  Engine::Callback<PositionAndRotation> ChangeListener() {
    return {this, &PositionAndRotationUpdaterBase::OnChange};
  }

  UpdateType update = UpdateType::LateUpdate;
  Engine::Ref<PositionAndRotationValue> positionAndRotation;
};

}  // namespace Tavik::Base
