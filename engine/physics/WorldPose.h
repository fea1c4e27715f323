#pragma once

#include "engine/math/MathTypes.h"

namespace Engine {

class Transform;

// A transform's world position, rotation and scale at one moment. The physics world keeps
// the pose it last synced each object at, and compares exactly: any difference means code
// moved the object.
struct WorldPose {
  Vector3 position{0, 0, 0};
  Quaternion rotation = IdentityRotation();
  Vector3 scale{1, 1, 1};

  static WorldPose Of(const Transform& transform);
  bool operator==(const WorldPose& other) const;
};

}  // namespace Engine
