#include "base/components/DebugAndFollowTypes.h"

#include "base/components/Follow.h"
#include "base/components/PositionAndRotationUpdaterBase.h"
#include "engine/content/ClassBuilder.h"

namespace Tavik::Base {

void RegisterDebugAndFollowTypes() {
  using UpdateType = PositionAndRotationUpdaterBase::UpdateType;
  Engine::RegisterEnum<UpdateType>("UpdateType",
                                   {{"LateUpdate", 0}, {"FixedUpdate", 1}, {"EventUpdate", 2}});
  Engine::RegisterClass<Follow>("Follow");
  Engine::RegisterClass<PositionAndRotationUpdaterBase>("PositionAndRotationUpdaterBase");
}

}  // namespace Tavik::Base
