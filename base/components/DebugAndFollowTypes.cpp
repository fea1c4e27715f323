/*
 * Registers two components and, ahead of them, the UpdateType enum that is declared inside one of
 * them, PositionAndRotationUpdaterBase.
 */
#include "base/components/DebugAndFollowTypes.h"

#include "base/components/Follow.h"
#include "base/components/PositionAndRotationUpdaterBase.h"
#include "engine/content/ClassBuilder.h"

namespace Tavik::Base {

void RegisterDebugAndFollowTypes() {
  using UpdateType = PositionAndRotationUpdaterBase::UpdateType;
  Engine::RegisterEnum<UpdateType>();
  Engine::RegisterClass<Follow>();
  Engine::RegisterClass<PositionAndRotationUpdaterBase>();
}

}  // namespace Tavik::Base
