#include "engine/render/RenderService.h"

#include "engine/core/World.h"
#include "engine/render/ActiveComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Engine {

namespace {

const Mesh* MeshOf(const Renderer& renderer) {
  if (const auto* plain = dynamic_cast<const MeshRenderer*>(&renderer)) return plain->GetMesh();
  if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer))
    return skinned->SharedMesh();
  return nullptr;
}

}  // namespace

RenderService::RenderService(World& world) : world_(world) {
  // Its render-phase service runs first, so the lines handed over are this frame's.
  frame_.debugLines = &world_.Service<DebugLines>().Lines();
  world_.AddService(FramePhase::Render, *this);
}

RenderService::~RenderService() {
  world_.RemoveService(FramePhase::Render, *this);
}

void RenderService::SetBackend(RenderBackend* backend) {
  backend_ = backend ? backend : &nullBackend_;
}

void RenderService::Run(World& world) {
  frame_.camera = Camera::Main();
  frame_.view = frame_.camera ? frame_.camera->WorldToCameraMatrix() : Matrix4x4(1.0f);
  frame_.projection = frame_.camera ? frame_.camera->ProjectionMatrix() : Matrix4x4(1.0f);
  frame_.items.clear();
  ForEachActiveComponent<Renderer>(world, [this](Renderer& renderer) {
    if (renderer.Enabled()) {
      frame_.items.push_back(DrawItem{&renderer, MeshOf(renderer), renderer.MaterialForDrawing(),
                                      renderer.GetTransform().LocalToWorldMatrix()});
    }
    return true;
  });
  frame_.canvases.clear();
  if (canvasSource_) canvasSource_->AppendCanvases(frame_.canvases);
  backend_->Draw(frame_);
}

}  // namespace Engine
