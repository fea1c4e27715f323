#pragma once

namespace Engine {

// What one frame cost. On the GPU side: draw calls of the picture and of the shadow map, and changes of program, texture, vertex
// array, blending, depth and culling state (binds that were already in place are skipped
// and not counted). In the UI pass: the elements whose images, texts and button were looked
// up among their components again, which only an element drawn for the first time or one
// whose components changed needs.
struct RenderStats {
  int drawCalls = 0;
  int shadowDrawCalls = 0;  // of the shadow map, not counted among drawCalls
  int stateChanges = 0;
  int uiElementReads = 0;
};

}  // namespace Engine
