#include "engine/render/Renderer.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

void Renderer::Reflect(ClassBuilder<Renderer>& c) {
  c.Field("enabled", &Renderer::enabled_).Field("sortingLayerName", &Renderer::sortingLayerName_);
}

}  // namespace Engine
