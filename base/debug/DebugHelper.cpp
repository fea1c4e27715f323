/*
 * Turns boxes into world-space line segments and hands them to Engine::Debug::DrawLine. The public
 * box overloads build a temporary DebugBox, whose constructor lays out and turns the front corner
 * offsets, and pass it to the private DrawBox, which reads the corners back and emits the edges.
 * The sweep builds two such boxes with one orientation, joins their matching corners and then
 * draws both. Nothing is kept between calls.
 */
#include "base/debug/DebugHelper.h"

#include "base/math/Box.h"
#include "engine/render/Debug.h"

namespace Tavik::Base {

using Engine::Color;
using Engine::Quaternion;
using Engine::Vector3;

namespace {
// Directions this short or shorter count as no direction: normalising them is not stable.
constexpr float kMinDirectionLength = 0.00001f;
}  // namespace

// The delegated constructor must fill the unrotated offsets first, because Rotate turns whatever
// offsets are already stored.
DebugHelper::DebugBox::DebugBox(const Vector3& origin, const Vector3& halfExtents,
                                const Quaternion& orientation)
    : DebugBox(origin, halfExtents) {
  Rotate(orientation);
}

// For h = (1, 2, 3) the front top left offset is (-1, 2, -3); its negation (1, -2, 3) serves as
// the back bottom right.
DebugHelper::DebugBox::DebugBox(const Vector3& origin, const Vector3& h)
    : localFrontTopLeft_(-h.x, h.y, -h.z),
      localFrontTopRight_(h.x, h.y, -h.z),
      localFrontBottomLeft_(-h.x, -h.y, -h.z),
      localFrontBottomRight_(h.x, -h.y, -h.z),
      origin_(origin) {}

void DebugHelper::DebugBox::Rotate(const Quaternion& orientation) {
  const Vector3 centre(0.0f, 0.0f, 0.0f);  // the offsets are relative to the box's centre
  // Turning four offsets is enough: a rotation about zero maps -v to the negated image of v, so
  // the mirrored back corners follow.
  localFrontTopLeft_ = RotatePointAroundPivot(localFrontTopLeft_, centre, orientation);
  localFrontTopRight_ = RotatePointAroundPivot(localFrontTopRight_, centre, orientation);
  localFrontBottomLeft_ = RotatePointAroundPivot(localFrontBottomLeft_, centre, orientation);
  localFrontBottomRight_ = RotatePointAroundPivot(localFrontBottomRight_, centre, orientation);
}

void DebugHelper::DrawBox(const Box& box, const Color& color, float duration, bool depthTest) {
  DrawBox(DebugBox(box.center, box.halfExtents, box.rotation), color, duration, depthTest);
}

void DebugHelper::DrawBox(const Vector3& origin, const Vector3& halfExtents,
                          const Quaternion& orientation, const Color& color, float duration,
                          bool depthTest) {
  DrawBox(DebugBox(origin, halfExtents, orientation), color, duration, depthTest);
}

void DebugHelper::DrawBoxCastBox(const Vector3& origin, const Vector3& halfExtents,
                                 const Quaternion& orientation, const Vector3& direction,
                                 float distance, const Color& color) {
  const float length = glm::length(direction);
  // Direction (0, 0, 5) with distance 2 gives unit (0, 0, 1) and an end box 2 further along z. A
  // too short direction gives zero, so the end box coincides with the start.
  const Vector3 unit =
      length > kMinDirectionLength ? direction / length : Vector3(0.0f, 0.0f, 0.0f);
  const DebugBox start(origin, halfExtents, orientation);
  const DebugBox end(origin + unit * distance, halfExtents, orientation);

  using Corner = Vector3 (DebugBox::*)() const;
  // Calling one accessor on both boxes guarantees that like corners are paired.
  constexpr Corner kCorners[] = {&DebugBox::backBottomLeft,  &DebugBox::backBottomRight,
                                 &DebugBox::backTopLeft,     &DebugBox::backTopRight,
                                 &DebugBox::frontTopLeft,    &DebugBox::frontTopRight,
                                 &DebugBox::frontBottomLeft, &DebugBox::frontBottomRight};
  for (Corner corner : kCorners) {
    Engine::Debug::DrawLine((start.*corner)(), (end.*corner)(), color, 0, true);
  }
  DrawBox(start, color, 0, false);
  DrawBox(end, color, 0, false);
}

void DebugHelper::DrawBox(const DebugBox& box, const Color& color, float duration, bool depthTest) {
  auto line = [&](const Vector3& a, const Vector3& b) {
    Engine::Debug::DrawLine(a, b, color, duration, depthTest);
  };
  // Front face, back face, then the four edges between them.
  line(box.frontTopLeft(), box.frontTopRight());
  line(box.frontTopRight(), box.frontBottomRight());
  line(box.frontBottomRight(), box.frontBottomLeft());
  line(box.frontBottomLeft(), box.frontTopLeft());
  line(box.backTopLeft(), box.backTopRight());
  line(box.backTopRight(), box.backBottomRight());
  line(box.backBottomRight(), box.backBottomLeft());
  line(box.backBottomLeft(), box.backTopLeft());
  // These edges run along the box's own z: with half extents (1, 2, 3), from (-1, 2, -3) to (-1,
  // 2, 3) before rotation.
  line(box.frontTopLeft(), box.backTopLeft());
  line(box.frontTopRight(), box.backTopRight());
  line(box.frontBottomRight(), box.backBottomRight());
  line(box.frontBottomLeft(), box.backBottomLeft());
}

// The rotation acts about zero, so the point is made relative to the pivot first and shifted back
// afterwards.
Vector3 DebugHelper::RotatePointAroundPivot(const Vector3& point, const Vector3& pivot,
                                            const Quaternion& rotation) {
  return pivot + rotation * (point - pivot);
}

}  // namespace Tavik::Base
