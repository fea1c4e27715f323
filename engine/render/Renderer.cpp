/*
 * Holds the material choice of a renderer and its membership in the world's render service.
 * Enabling adds it to the service, which sets service_; disabling goes through that pointer. A
 * change of material reaches the kept draw item only through DrawingChanged, which does nothing
 * while the renderer is not listed.
 */
#include "engine/render/Renderer.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/NullReferenceError.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderService.h"

namespace Engine {

Renderer::Renderer() = default;
// Defined here, where Material is a complete type, as the unique_ptr to it needs for deleting.
Renderer::~Renderer() = default;

Material* Renderer::SharedMaterial() const {
  return sharedMaterial_.Get();
}

void Renderer::SetSharedMaterial(Material* material) {
  sharedMaterial_ = Ref<Material>(material);
  // Ends the life of the copy, so a reference got earlier from GetMaterial() must not be used
  // after this.
  ownMaterial_.reset();
  DrawingChanged();
}

Material& Renderer::GetMaterial() {
  if (!ownMaterial_) {
    const Material* shared = sharedMaterial_.Get();
    if (!shared)
      throw NullReferenceError("Renderer::GetMaterial(): \"" + Name() + "\" has no material");
    ownMaterial_ = Material::InstanceOf(*shared);
    // Drawing moves from the shared material to the copy, so the kept item has to be written
    // again.
    DrawingChanged();
  }
  return *ownMaterial_;
}

Material* Renderer::MaterialForDrawing() const {
  return ownMaterial_ ? ownMaterial_.get() : sharedMaterial_.Get();
}

void Renderer::OnEnable() {
  GetSceneObject().GetWorld().Service<RenderService>().Add(*this);
}

void Renderer::OnDisable() {
  if (service_) service_->Remove(*this);
}

void Renderer::DrawingChanged() {
  if (service_) service_->Changed(*this);
}

void Renderer::Reflect(ClassBuilder<Renderer>& c) {
  c.Field("sortingLayerName", &Renderer::sortingLayerName_)
      .Field("sharedMaterial", &Renderer::sharedMaterial_)
      .Field("castShadows", &Renderer::castShadows_);
}

}  // namespace Engine
