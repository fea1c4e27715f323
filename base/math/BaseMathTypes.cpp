#include "base/math/BaseMathTypes.h"

#include "base/math/Direction.h"
#include "base/math/MinMax.h"
#include "base/math/Prs.h"
#include "engine/content/ClassBuilder.h"

namespace Tavik::Base {

void RegisterBaseMathTypes() {
  Engine::RegisterClass<MinMax>("MinMax");
  Engine::RegisterClass<Prs>("Prs");
  Engine::RegisterEnum<Direction>("Direction", {{"Up", 0}, {"Down", 1}, {"Left", 2}, {"Right", 3}});
}

}  // namespace Tavik::Base
