#pragma once

namespace Engine {

// The plane a TouchSelector drags its selection on, set up when the selection begins and
// passing through the selected object's position at that moment.
enum class DragPlane {
  FacingCamera = 0,  // at the object's depth, facing the camera as it looked then
  Horizontal = 1,    // level: the object keeps its height
};

}  // namespace Engine
