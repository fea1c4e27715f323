#include "engine/physics/WorldPose.h"

#include "engine/core/Transform.h"

namespace Engine {

WorldPose WorldPose::Of(const Transform& transform) {
  WorldPose pose;
  if (!transform.Parent()) {  // most bodies: the local values are the world ones, no matrices
    pose.position = transform.LocalPosition();
    pose.rotation = transform.LocalRotation();
    pose.scale = transform.LocalScale();
  } else {
    pose.position = transform.Position();
    pose.rotation = transform.Rotation();
    pose.scale = transform.LossyScale();
  }
  return pose;
}

bool WorldPose::operator==(const WorldPose& other) const {
  return position == other.position && rotation == other.rotation && scale == other.scale;
}

}  // namespace Engine
