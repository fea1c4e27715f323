#include "engine/render/RenderService.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Renderer.h"

namespace Engine {

RenderService::RenderService(World& world) : world_(world) {
  // Its render-phase service runs first, so the lines handed over are this frame's.
  frame_.world = &world_;
  frame_.debugLines = &world_.Service<DebugLines>().Lines();
  world_.AddService(FramePhase::Render, *this);
}

RenderService::~RenderService() {
  world_.RemoveService(FramePhase::Render, *this);
}

void RenderService::SetBackend(RenderBackend* backend) {
  backend_ = backend ? backend : &nullBackend_;
}

Camera* RenderService::MainCamera() const {
  if (mainDirty_) {
    mainDirty_ = false;
    main_ = nullptr;
    for (Camera* camera : cameras_.Items()) {
      if (camera->IsMain()) {
        main_ = camera;
        break;
      }
    }
  }
  return main_;
}

void RenderService::Add(Renderer& renderer) {
  if (renderer.drawIndex_ >= 0) return;
  renderer.drawIndex_ = static_cast<int32_t>(renderers_.size());
  renderers_.push_back(Listed{&renderer, &renderer.GetTransform()});
}

void RenderService::Remove(Renderer& renderer) {
  const int32_t index = renderer.drawIndex_;
  if (index < 0) return;
  // The last one takes the leaver's place, so leaving costs the same however many there are.
  const Listed last = renderers_.back();
  renderers_[index] = last;
  last.renderer->drawIndex_ = index;
  renderers_.pop_back();
  renderer.drawIndex_ = -1;
}

void RenderService::Add(Camera& camera) {
  cameras_.Add(camera);
  mainDirty_ = true;
}

void RenderService::Remove(Camera& camera) {
  cameras_.Remove(camera);
  mainDirty_ = true;
}

void RenderService::Run(World& /*world*/) {
  frame_.camera = MainCamera();
  frame_.view = frame_.camera ? frame_.camera->WorldToCameraMatrix() : Matrix4x4(1.0f);
  frame_.projection = frame_.camera ? frame_.camera->ProjectionMatrix() : Matrix4x4(1.0f);
  frame_.items.clear();
  for (const Listed& listed : renderers_) {
    const Renderer& renderer = *listed.renderer;
    frame_.items.push_back(DrawItem{&renderer, renderer.DrawnMesh(), renderer.MaterialForDrawing(),
                                    listed.transform->LocalToWorldMatrix()});
  }
  backend_->Draw(frame_);
}

}  // namespace Engine
