#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Space.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/WaypointPath.h"

namespace Engine {

template <class T>
class ClassBuilder;

// Moves its scene object along a path of waypoints, from its start, every time it is
// enabled, and calls onComplete when it arrives. The path starts where the object stood
// when the component woke, so every playing begins at the same place; disabling it stops
// it where it is. The object's children travel along, being children.
//
// The fields come from content and take effect at the next enable. The object moves at a
// steady speed along the path, shaped in time by `ease`; an easing that overshoots (back,
// elastic) holds at the ends. It runs as a tween on scaled time (see TweenRunner).
class TweenPath : public Behaviour {
 public:
  using Super = Behaviour;
  enum class PathType { Linear, CatmullRom };

  static void Reflect(ClassBuilder<TweenPath>& c);

  std::vector<Vector3> waypoints;  // after the start, in order
  Space space = Space::World;  // World: world positions; Self: local ones, in the parent's space
  float duration = 1;          // seconds from start to end; a negative one plays as 0
  Ease ease = Ease::OutQuad;
  PathType pathType = PathType::Linear;  // straight between the points, or a smooth curve
  Event<> onComplete;

  // Whether it is on its way.
  bool IsPlaying() const { return tween_.IsActive(); }

 protected:
  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Place(float fraction);

  Vector3 startWorld_{0, 0, 0}, startLocal_{0, 0, 0};
  std::vector<Vector3> points_;  // the start, then the waypoints; kept to reuse its storage
  WaypointPath path_;
  Tween tween_;
};

}  // namespace Engine
