#pragma once

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace Tavik::Base {

class Box;

// Draws oriented boxes, and the sweep of a box along a direction (the shape a box cast
// covers), as debug lines. Stateless; main thread only.
class DebugHelper {
 public:
  // A box by its centre and four front corner offsets; the back corners mirror the front
  // ones through the centre. In the box's own frame right is +x, top +y and front -z.
  class DebugBox {
   public:
    DebugBox(const Engine::Vector3& origin, const Engine::Vector3& halfExtents,
             const Engine::Quaternion& orientation);
    DebugBox(const Engine::Vector3& origin, const Engine::Vector3& halfExtents);

    // Turns the corner offsets about the centre, which stays; a second call turns further.
    void Rotate(const Engine::Quaternion& orientation);

    Engine::Vector3 localFrontTopLeft() const { return localFrontTopLeft_; }
    Engine::Vector3 localFrontTopRight() const { return localFrontTopRight_; }
    Engine::Vector3 localFrontBottomLeft() const { return localFrontBottomLeft_; }
    Engine::Vector3 localFrontBottomRight() const { return localFrontBottomRight_; }
    Engine::Vector3 origin() const { return origin_; }

    Engine::Vector3 localBackTopLeft() const { return -localFrontBottomRight_; }
    Engine::Vector3 localBackTopRight() const { return -localFrontBottomLeft_; }
    Engine::Vector3 localBackBottomLeft() const { return -localFrontTopRight_; }
    Engine::Vector3 localBackBottomRight() const { return -localFrontTopLeft_; }

    Engine::Vector3 frontTopLeft() const { return origin_ + localFrontTopLeft_; }
    Engine::Vector3 frontTopRight() const { return origin_ + localFrontTopRight_; }
    Engine::Vector3 frontBottomLeft() const { return origin_ + localFrontBottomLeft_; }
    Engine::Vector3 frontBottomRight() const { return origin_ + localFrontBottomRight_; }
    Engine::Vector3 backTopLeft() const { return origin_ - localFrontBottomRight_; }
    Engine::Vector3 backTopRight() const { return origin_ - localFrontBottomLeft_; }
    Engine::Vector3 backBottomLeft() const { return origin_ - localFrontTopRight_; }
    Engine::Vector3 backBottomRight() const { return origin_ - localFrontTopLeft_; }

   private:
    Engine::Vector3 localFrontTopLeft_;
    Engine::Vector3 localFrontTopRight_;
    Engine::Vector3 localFrontBottomLeft_;
    Engine::Vector3 localFrontBottomRight_;
    Engine::Vector3 origin_;
  };

  // The 12 edges of a box; duration in seconds (0: one frame).
  static void DrawBox(const Box& box, const Engine::Color& color, float duration = 0,
                      bool depthTest = false);
  static void DrawBox(const Engine::Vector3& origin, const Engine::Vector3& halfExtents,
                      const Engine::Quaternion& orientation, const Engine::Color& color,
                      float duration = 0, bool depthTest = false);
  // The sweep of a box moved `distance` along `direction` (whose length does not matter):
  // lines joining each corner of the start box to the same corner of the end box, drawn with
  // depth testing, then both boxes without it; all for one frame.
  static void DrawBoxCastBox(const Engine::Vector3& origin, const Engine::Vector3& halfExtents,
                             const Engine::Quaternion& orientation,
                             const Engine::Vector3& direction, float distance,
                             const Engine::Color& color);

 private:
  static void DrawBox(const DebugBox& box, const Engine::Color& color, float duration,
                      bool depthTest);
  static Engine::Vector3 RotatePointAroundPivot(const Engine::Vector3& point,
                                                const Engine::Vector3& pivot,
                                                const Engine::Quaternion& rotation);
};

}  // namespace Tavik::Base
