/*
 * Binds the mesh, root bone and bone list to their content names; sharedMaterial is bound by
 * Renderer's Reflect.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

void SkinnedMeshRenderer::Reflect(ClassBuilder<SkinnedMeshRenderer>& c) {
  c.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh_)
      .Field("rootBone", &SkinnedMeshRenderer::rootBone_)
      .Field("bones", &SkinnedMeshRenderer::bones_);
}

}  // namespace Engine
