#pragma once

#include <cstdint>

namespace Engine {

// Where a canvas lies. ScreenSpaceCamera: over the whole screen, on a plane in front of its
// camera, following the camera as it moves. WorldSpace: a flat object of the world placed by
// the canvas's own transform, drawn with the world's depth like any other object, so it stays
// where it was put whatever the camera does.
enum class CanvasRenderMode : int32_t { ScreenSpaceCamera = 0, WorldSpace = 1 };

}  // namespace Engine
