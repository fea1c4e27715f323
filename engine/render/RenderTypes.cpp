/*
 * Registers the Renderer base class with the content system.
 */
#include "engine/render/RenderTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/render/Renderer.h"

namespace Engine {

void RegisterRenderTypes() {
  RegisterClass<Renderer>();
}

}  // namespace Engine
