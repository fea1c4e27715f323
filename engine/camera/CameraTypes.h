#pragma once

namespace Engine {

// Registers the virtual cameras, the camera blender and the impulse classes content can
// name. Safe to call more than once.
void RegisterCameraTypes();

}  // namespace Engine
