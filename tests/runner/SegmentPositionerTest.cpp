/*
 * Loads one object from content text and reads its component back, to check that both numbers
 * reach their fields.
 */
#include "runner/SegmentPositioner.h"

#include <gtest/gtest.h>

#include "runner/RunnerTypes.h"
#include "tests/support/TestWorld.h"

namespace Tavik::Runner {
namespace {

class SegmentPositionerTest : public Testing::TestWorld {
 protected:
  // Registered before a test body runs, since the content names the component by type.
  SegmentPositionerTest() { RegisterRunnerTypes(); }
};

TEST_F(SegmentPositionerTest, ContentSetsBothNumbers) {
  Engine::SceneObject& object = FromJson(
      R"({"name": "Segment", "components": [{"type": "SegmentPositioner", "position": 12.5, "x": -3}]})");
  const SegmentPositioner* segment = object.GetComponent<SegmentPositioner>();
  ASSERT_NE(segment, nullptr);
  // 12.5 and -3 are exact as floats, so plain equality holds.
  EXPECT_EQ(segment->position, 12.5f);
  EXPECT_EQ(segment->x, -3.0f);
}

}  // namespace
}  // namespace Tavik::Runner
