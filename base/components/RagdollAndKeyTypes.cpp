#include "base/components/RagdollAndKeyTypes.h"

#include "base/components/ActivateOnKeypress.h"
#include "base/components/RagdollController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/physics/PhysicsTypes.h"

namespace Tavik::Base {

void RegisterRagdollAndKeyTypes() {
  Engine::RegisterPhysicsTypes();
  Engine::RegisterClass<RagdollController>("RagdollController");
  Engine::RegisterClass<ActivateOnKeypress>("ActivateOnKeypress");
}

}  // namespace Tavik::Base
