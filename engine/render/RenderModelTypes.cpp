/*
 * Hands the rendering model's enums and classes to the content system, one call per type, so that
 * content can name them. Both concrete mesh renderers are listed, while their base class Renderer
 * is not. Nothing is kept here between calls.
 */
#include "engine/render/RenderModelTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenBackdrop.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {

void RegisterRenderModelTypes() {
  RegisterEnum<PrimitiveShape>();
  RegisterEnum<TexturePattern>();
  RegisterClass<PrimitiveDescription>();
  RegisterClass<MaterialFloat>();
  RegisterClass<MaterialTexture>();
  RegisterClass<Mesh>();
  RegisterClass<Texture2D>();
  RegisterClass<Sprite>();
  RegisterClass<Material>();
  RegisterClass<MeshRenderer>();
  RegisterClass<SkinnedMeshRenderer>();
  RegisterClass<Camera>();
  RegisterClass<ScreenBackdrop>();
}

}  // namespace Engine
