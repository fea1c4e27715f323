#include "engine/core/Behaviour.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GetSceneObject().GetWorld().Runner().Sync(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
  return enabled_ && GetSceneObject().ActiveInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  // A retired behaviour is being destroyed: nothing would stop the routine any more.
  if (retired_ || !GetSceneObject().ActiveInHierarchy()) {
    throw std::logic_error("Behaviour::StartRoutine(): \"" + Name() + "\" is not active");
  }
  return GetSceneObject().GetWorld().Routines().Start(std::move(routine), *this);
}

void Behaviour::StopRoutine(RoutineHandle routine) {
  GetSceneObject().GetWorld().Routines().Stop(routine);
}

void Behaviour::StopAllRoutines() {
  GetSceneObject().GetWorld().Routines().StopAllFor(*this);
}

}  // namespace Engine
