/*
 * Registers SegmentPositioner with the engine, so content can name it.
 */
#include "runner/RunnerTypes.h"

#include "engine/content/ClassBuilder.h"
#include "runner/SegmentPositioner.h"

namespace Tavik::Runner {

void RegisterRunnerTypes() {
  Engine::RegisterClass<SegmentPositioner>();
}

}  // namespace Tavik::Runner
