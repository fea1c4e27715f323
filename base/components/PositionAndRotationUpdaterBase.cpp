#include "base/components/PositionAndRotationUpdaterBase.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Transform.h"

namespace Tavik::Base {

void PositionAndRotationUpdaterBase::Reflect(
    Engine::ClassBuilder<PositionAndRotationUpdaterBase>& c) {
  c.Field("update", &PositionAndRotationUpdaterBase::update)
      .Field("positionAndRotation", &PositionAndRotationUpdaterBase::positionAndRotation);
}

void PositionAndRotationUpdaterBase::Wake() {
  if (update != UpdateType::EventUpdate) return;
  if (PositionAndRotationValue* asset = positionAndRotation.Get())
    asset->AddListener(ChangeListener());
}

void PositionAndRotationUpdaterBase::PhysicsStep() {
  if (update == UpdateType::FixedUpdate) OnChange(positionAndRotation->Value());
}

void PositionAndRotationUpdaterBase::AfterUpdate() {
  if (update == UpdateType::LateUpdate) OnChange(positionAndRotation->Value());
}

void PositionAndRotationUpdaterBase::OnDestroy() {
  // Removed whatever the mode is now: the asset must never call a destroyed component, and
  // removing a listener that was never added changes nothing.
  if (PositionAndRotationValue* asset = positionAndRotation.Get())
    asset->RemoveListener(ChangeListener());
}

void PositionAndRotationUpdaterBase::OnChange(PositionAndRotation posAndRot) {
  GetTransform().SetPositionAndRotation(posAndRot.position, posAndRot.rotation);
}

}  // namespace Tavik::Base
