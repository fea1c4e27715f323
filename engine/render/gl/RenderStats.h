#pragma once

namespace Engine {

// What one frame cost the GPU side: draw calls, and changes of program, texture, vertex
// array, blending, depth and culling state (binds that were already in place are skipped
// and not counted).
struct RenderStats {
  int drawCalls = 0;
  int stateChanges = 0;
};

}  // namespace Engine
