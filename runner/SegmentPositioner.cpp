/*
 * Lets content set the two numbers under the names "position" and "x".
 */
#include "runner/SegmentPositioner.h"

#include "engine/content/ClassBuilder.h"

namespace Tavik::Runner {

void SegmentPositioner::Reflect(Engine::ClassBuilder<SegmentPositioner>& c) {
  c.Field("position", &SegmentPositioner::position).Field("x", &SegmentPositioner::x);
}

}  // namespace Tavik::Runner
