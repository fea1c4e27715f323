/*
 * Registers two component classes as template arguments, which takes their full headers here and
 * spares callers from including them.
 */
#include "base/components/RagdollAndKeyTypes.h"

#include "base/components/ActivateOnKeypress.h"
#include "base/components/RagdollController.h"
#include "engine/content/ClassBuilder.h"

namespace Tavik::Base {

void RegisterRagdollAndKeyTypes() {
  Engine::RegisterClass<RagdollController>();
  Engine::RegisterClass<ActivateOnKeypress>();
}

}  // namespace Tavik::Base
