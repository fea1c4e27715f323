/*
 * Connects a behaviour to its world: changes of the enabled flag go to the runner, which sends the
 * notifications, and routines go to the scheduler with this behaviour as owner.
 */
#include "engine/core/Behaviour.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace Engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before Sync, which compares the flag with live_ to choose OnEnable or OnDisable and calls
  // it before returning.
  enabled_ = enabled;
  WorldInternals::Runner(GetSceneObject().GetWorld()).Sync(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
  return enabled_ && GetSceneObject().ActiveInHierarchy();
}

// The enabled flag is not checked: a disabled behaviour on an active object can still start a
// routine.
RoutineHandle Behaviour::StartRoutine(Routine routine) {
  // A retired behaviour is being destroyed: nothing would stop the routine any more.
  if (retired_ || !GetSceneObject().ActiveInHierarchy()) {
    throw std::logic_error("Behaviour::StartRoutine(): \"" + Name() + "\" is not active");
  }
  return WorldInternals::Routines(GetSceneObject().GetWorld()).Start(std::move(routine), *this);
}

void Behaviour::StopRoutine(RoutineHandle routine) {
  WorldInternals::Routines(GetSceneObject().GetWorld()).Stop(routine);
}

void Behaviour::StopAllRoutines() {
  WorldInternals::Routines(GetSceneObject().GetWorld()).StopAllFor(*this);
}

}  // namespace Engine
