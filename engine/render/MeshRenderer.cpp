/*
 * Binds the renderer's mesh reference to the content key "mesh".
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

void MeshRenderer::Reflect(ClassBuilder<MeshRenderer>& c) {
  c.Field("mesh", &MeshRenderer::mesh_);
}

}  // namespace Engine
