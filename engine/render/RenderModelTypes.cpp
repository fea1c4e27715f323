#include "engine/render/RenderModelTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {

void RegisterRenderModelTypes() {
  // The renderers below build on the base renderer.
  RegisterRenderTypes();
  RegisterEnum<PrimitiveShape>(
      "PrimitiveShape",
      {{"Cube", 0}, {"Sphere", 1}, {"Cylinder", 2}, {"Capsule", 3}, {"Cone", 4}, {"Quad", 5}});
  RegisterEnum<TexturePattern>("TexturePattern", {{"Solid", 0}, {"Gradient", 1}, {"Checker", 2}});
  RegisterClass<PrimitiveDescription>("PrimitiveDescription");
  RegisterClass<MaterialFloat>("MaterialFloat");
  RegisterClass<MaterialTexture>("MaterialTexture");
  RegisterClass<Mesh>("Mesh");
  RegisterClass<Texture2D>("Texture2D");
  RegisterClass<Sprite>("Sprite");
  RegisterClass<Material>("Material");
  RegisterClass<MeshRenderer>("MeshRenderer");
  RegisterClass<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  RegisterClass<Camera>("Camera");
}

}  // namespace Engine
