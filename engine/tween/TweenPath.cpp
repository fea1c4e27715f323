/*
 * Plays a path as one float tween from 0 to 1 whose setter places the object at that fraction of
 * the path. Waking records the start once, and every enable rebuilds the points from it and starts
 * a new tween. Disabling kills the tween, so onComplete is not invoked.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

void TweenPath::Reflect(ClassBuilder<TweenPath>& c) {
  c.Field("waypoints", &TweenPath::waypoints)
      .Field("space", &TweenPath::space)
      .Field("duration", &TweenPath::duration)
      .Field("ease", &TweenPath::ease)
      .Field("pathType", &TweenPath::pathType)
      .Field("onComplete", &TweenPath::onComplete);
}

// Both positions are kept because `space` may change between enables.
void TweenPath::Wake() {
  startWorld_ = GetTransform().Position();
  startLocal_ = GetTransform().LocalPosition();
}

void TweenPath::OnEnable() {
  tween_.Kill();
  points_.clear();
  points_.push_back(space == Space::World ? startWorld_ : startLocal_);
  points_.insert(points_.end(), waypoints.begin(), waypoints.end());
  path_.Build(points_, pathType == PathType::CatmullRom);
  // The runner skips a tween in the frame that made it, so the object is put at the start by hand.
  Place(0.0f);
  // The tween dies with this component, so the lambdas never outlive it.
  tween_ = GetSceneObject()
               .GetWorld()
               .Service<TweenRunner>()
               .To(
                   *this, [] { return 0.0f; }, [this](float fraction) { Place(fraction); }, 1.0f,
                   std::max(duration, 0.0f))
               .SetEase(ease)
               .OnComplete([this] { onComplete.Invoke(); });
}

void TweenPath::OnDisable() {
  tween_.Kill();
}

void TweenPath::Place(float fraction) {
  const Vector3 point = path_.Evaluate(fraction);
  if (space == Space::World) {
    GetTransform().SetPosition(point);
  } else {
    GetTransform().SetLocalPosition(point);
  }
}

}  // namespace Engine
