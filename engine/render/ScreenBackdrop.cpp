/*
 * Makes an enabled backdrop the render service's current one, replacing the one before it.
 */
#include "engine/render/ScreenBackdrop.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/render/RenderService.h"

namespace Engine {

void ScreenBackdrop::Reflect(ClassBuilder<ScreenBackdrop>& c) {
  c.Field("picture", &ScreenBackdrop::picture_);
}

void ScreenBackdrop::OnEnable() {
  GetSceneObject().GetWorld().Service<RenderService>().SetBackdrop(this);
}

void ScreenBackdrop::OnDisable() {
  RenderService& service = GetSceneObject().GetWorld().Service<RenderService>();
  // A backdrop enabled later may have taken over, and must stay.
  if (service.Backdrop() == this) service.SetBackdrop(nullptr);
}

}  // namespace Engine
