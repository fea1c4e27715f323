/*
 * Checks the geometry of an oriented box and the debug lines drawn for it. The first two tests pin
 * the box's corners and offsets down; the drawing tests then use its corner getters as their
 * expected values. They draw into a test world and read back the lines that its line service has
 * stored, by position, so the number of lines and their order are both part of what is checked. A
 * line count taken before each draw marks where the new lines begin.
 */
#include "base/debug/DebugHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/math/Box.h"
#include "engine/render/DebugLines.h"
#include "tests/support/MathExpectations.h"
#include "tests/support/TestWorld.h"

namespace Tavik::Base {
namespace {

using Testing::ExpectNear;

using Engine::Quaternion;
using Engine::Vector3;
using DebugBox = DebugHelper::DebugBox;
using Corner = Vector3 (DebugBox::*)() const;

const Engine::Color kGreen{0, 1, 0, 1};

// A corner by name, with its sign along each of the box's axes (right +x, top +y, back +z).
struct NamedCorner {
  const char* name;
  Corner world;
  Vector3 sign;
};

// Front is the negative z side here. Each sign must match its getter: with half extents (1, 2, 3),
// the signs {-1, 1, -1} stand for the offset (-1, 2, -3).
const std::vector<NamedCorner> kCorners = {
    {"frontTopLeft", &DebugBox::frontTopLeft, {-1, 1, -1}},
    {"frontTopRight", &DebugBox::frontTopRight, {1, 1, -1}},
    {"frontBottomLeft", &DebugBox::frontBottomLeft, {-1, -1, -1}},
    {"frontBottomRight", &DebugBox::frontBottomRight, {1, -1, -1}},
    {"backTopLeft", &DebugBox::backTopLeft, {-1, 1, 1}},
    {"backTopRight", &DebugBox::backTopRight, {1, 1, 1}},
    {"backBottomLeft", &DebugBox::backBottomLeft, {-1, -1, 1}},
    {"backBottomRight", &DebugBox::backBottomRight, {1, -1, 1}},
};

// The local offsets, front ones stored and back ones derived.
const std::vector<Corner> kLocalOffsets = {
    &DebugBox::localFrontTopLeft,    &DebugBox::localFrontTopRight,
    &DebugBox::localFrontBottomLeft, &DebugBox::localFrontBottomRight,
    &DebugBox::localBackTopLeft,     &DebugBox::localBackTopRight,
    &DebugBox::localBackBottomLeft,  &DebugBox::localBackBottomRight};

// Without a rotation a corner is the centre plus its signs times the half extents: for
// frontTopLeft, (10, 20, 30) + (-1, 1, -1) * (1, 2, 3) = (9, 22, 27).
TEST(DebugBoxTest, EveryCornerSitsOnItsSideOfTheCentre) {
  const Vector3 origin(10, 20, 30);
  const Vector3 half(1, 2, 3);
  const DebugBox box(origin, half);
  EXPECT_EQ(box.origin(), origin);
  for (const NamedCorner& corner : kCorners) {
    SCOPED_TRACE(corner.name);
    EXPECT_EQ((box.*corner.world)(), origin + corner.sign * half);
  }
  // Repeats three corners with literal values, independent of the sign table, and with the
  // identity rotation passed explicitly, which must leave the offsets exactly as they were.
  const DebugBox atZero(Vector3(0), half, Engine::IdentityRotation());
  EXPECT_EQ(atZero.frontTopLeft(), Vector3(-1, 2, -3));
  EXPECT_EQ(atZero.backBottomRight(), Vector3(1, -2, 3));
  EXPECT_EQ(atZero.backTopLeft(), Vector3(-1, 2, 3));
}

TEST(DebugBoxTest, RotationTurnsTheOffsetsAboutTheCentreAndComposes) {
  // A 90 degree yaw takes (x, y, z) to (z, y, -x), so the front top left offset (-1, 2, -3)
  // becomes (-3, 2, 1). The rotation is not exact in float, hence the tolerance on the turned
  // offsets.
  const Quaternion quarter = Engine::Euler(Vector3(0, 90, 0));
  const Vector3 origin(5, 0, 0);
  const DebugBox turned(origin, Vector3(1, 2, 3), quarter);
  EXPECT_EQ(turned.origin(), origin);
  ExpectNear(turned.localFrontTopLeft(), Vector3(-3, 2, 1), 1e-5f);
  ExpectNear(turned.localBackBottomRight(), Vector3(3, -2, -1), 1e-5f);
  ExpectNear(turned.frontTopLeft(), origin + Vector3(-3, 2, 1), 1e-5f);

  // Two quarter turns must add up to the half turn, which takes (-1, 2, -3) to (1, 2, 3). If
  // Rotate replaced the orientation instead of adding to it, the offsets would stay at a quarter
  // turn.
  DebugBox twice(origin, Vector3(1, 2, 3));
  twice.Rotate(quarter);
  twice.Rotate(quarter);
  const DebugBox half(origin, Vector3(1, 2, 3), Engine::Euler(Vector3(0, 180, 0)));
  for (Corner offset : kLocalOffsets)
    ExpectNear((twice.*offset)(), (half.*offset)(), 1e-5f);
  EXPECT_EQ(twice.origin(), origin);
}

class DebugHelperTest : public Testing::TestWorld {
 protected:
  const std::vector<Engine::DebugLine>& Lines() {
    return world.Service<Engine::DebugLines>().Lines();
  }

  // Checks lines [first, first + 12) against the wire frame of `box`, edge by edge.
  void ExpectWireFrame(size_t first, const DebugBox& box, float duration, bool depthTest) {
    // Four edges around the front, four around the back, then four from front to back. Direction
    // counts too, since start and end are compared separately; a change in the drawing order needs
    // the same change in this table.
    const std::vector<std::pair<Corner, Corner>> edges = {
        {&DebugBox::frontTopLeft, &DebugBox::frontTopRight},
        {&DebugBox::frontTopRight, &DebugBox::frontBottomRight},
        {&DebugBox::frontBottomRight, &DebugBox::frontBottomLeft},
        {&DebugBox::frontBottomLeft, &DebugBox::frontTopLeft},
        {&DebugBox::backTopLeft, &DebugBox::backTopRight},
        {&DebugBox::backTopRight, &DebugBox::backBottomRight},
        {&DebugBox::backBottomRight, &DebugBox::backBottomLeft},
        {&DebugBox::backBottomLeft, &DebugBox::backTopLeft},
        {&DebugBox::frontTopLeft, &DebugBox::backTopLeft},
        {&DebugBox::frontTopRight, &DebugBox::backTopRight},
        {&DebugBox::frontBottomRight, &DebugBox::backBottomRight},
        {&DebugBox::frontBottomLeft, &DebugBox::backBottomLeft},
    };
    // A fatal failure here leaves this helper before it indexes past the end, but the calling test
    // carries on.
    ASSERT_GE(Lines().size(), first + edges.size());
    for (size_t i = 0; i < edges.size(); ++i) {
      SCOPED_TRACE("edge " + std::to_string(i + 1));
      const Engine::DebugLine& line = Lines()[first + i];
      ExpectNear(line.start, (box.*edges[i].first)(), 1e-5f);
      ExpectNear(line.end, (box.*edges[i].second)(), 1e-5f);
      EXPECT_EQ(line.color, kGreen);
      EXPECT_EQ(line.duration, duration);
      EXPECT_EQ(line.depthTest, depthTest);
    }
  }
};

TEST_F(DebugHelperTest, DrawBoxDrawsTheTwelveEdgesInOrder) {
  const Vector3 origin(1, -2, 4);
  const Vector3 half(0.5f, 1, 2);
  const Quaternion orientation = Engine::Euler(Vector3(30, 45, 10));
  const DebugBox expected(origin, half, orientation);
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas below can't capture: the box values come in as
    // arguments.
    void (*draw)(const Vector3&, const Vector3&, const Quaternion&);
    float duration;
    bool depthTest;
  };
  const std::vector<Case> cases = {
      {"box with defaults",
       [](const Vector3& o, const Vector3& h, const Quaternion& q) {
         DebugHelper::DrawBox(Box(o, h, q), kGreen);
       },
       0, false},
      {"box with duration and depth test",
       [](const Vector3& o, const Vector3& h, const Quaternion& q) {
         DebugHelper::DrawBox(Box(o, h, q), kGreen, 2, true);
       },
       2, true},
      {"values with defaults",
       [](const Vector3& o, const Vector3& h, const Quaternion& q) {
         DebugHelper::DrawBox(o, h, q, kGreen);
       },
       0, false},
      {"values with duration and depth test",
       [](const Vector3& o, const Vector3& h, const Quaternion& q) {
         DebugHelper::DrawBox(o, h, q, kGreen, 1.5f, true);
       },
       1.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t first = Lines().size();
    c.draw(origin, half, orientation);
    // The exact count catches a surplus line, which ExpectWireFrame alone would let through
    // because it asks for at least twelve.
    ASSERT_EQ(Lines().size(), first + 12);
    ExpectWireFrame(first, expected, c.duration, c.depthTest);
  }
}

TEST_F(DebugHelperTest, BoxCastJoinsTheCornersThenDrawsBothBoxes) {
  const Vector3 origin(1, 2, 3);
  const Vector3 half(1, 0.5f, 2);
  const Quaternion orientation = Engine::Euler(Vector3(0, 30, 0));
  struct Case {
    const char* name;
    Vector3 direction;
    float distance;
    Vector3 endOrigin;  // the direction is normalised before it is scaled
  };
  // {3, 4, 0} has length 5, so it becomes (0.6, 0.8, 0) and, times 10, (6, 8, 0). The last two
  // rows bracket the length below which a direction counts as zero: about 0.000007 leaves the end
  // box on the start box, while 0.00002 moves it the full distance of 2.
  const std::vector<Case> cases = {
      {"long direction", {0, 0, 5}, 2, origin + Vector3(0, 0, 2)},
      {"slanted direction", {3, 4, 0}, 10, origin + Vector3(6, 8, 0)},
      {"zero direction", {0, 0, 0}, 2, origin},
      {"too short to normalise", {0.000005f, 0.000005f, 0}, 2, origin},
      {"just long enough to normalise", {0.00002f, 0, 0}, 2, origin + Vector3(2, 0, 0)},
  };
  const std::vector<Corner> joinOrder = {&DebugBox::backBottomLeft,  &DebugBox::backBottomRight,
                                         &DebugBox::backTopLeft,     &DebugBox::backTopRight,
                                         &DebugBox::frontTopLeft,    &DebugBox::frontTopRight,
                                         &DebugBox::frontBottomLeft, &DebugBox::frontBottomRight};
  const DebugBox start(origin, half, orientation);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t first = Lines().size();
    DebugHelper::DrawBoxCastBox(origin, half, orientation, c.direction, c.distance, kGreen);
    // 8 joining lines, then 12 edges for the start box and 12 for the end box. The number holds
    // for a zero direction as well, where the joining lines have no length but are still drawn.
    ASSERT_EQ(Lines().size(), first + 32);
    const DebugBox end(c.endOrigin, half, orientation);
    for (size_t i = 0; i < joinOrder.size(); ++i) {
      SCOPED_TRACE("joining line " + std::to_string(i + 1));
      const Engine::DebugLine& line = Lines()[first + i];
      ExpectNear(line.start, (start.*joinOrder[i])(), 1e-5f);
      ExpectNear(line.end, (end.*joinOrder[i])(), 1e-5f);
      EXPECT_EQ(line.color, kGreen);
      EXPECT_EQ(line.duration, 0.0f);
      // The joining lines are depth tested, while both boxes below are expected without the depth
      // test.
      EXPECT_TRUE(line.depthTest);
    }
    ExpectWireFrame(first + 8, start, 0, false);
    ExpectWireFrame(first + 20, end, 0, false);
  }
}

}  // namespace
}  // namespace Tavik::Base
