#pragma once

#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/HierarchyList.h"
#include "engine/core/WorldService.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullBackend.h"

namespace Engine {

class Camera;
class Renderer;
class Transform;
class World;

// Gathers what is visible once per frame, in the render phase after the debug lines drop
// theirs, and hands it to the backend (World::Service<RenderService>()). Renderers and
// cameras join it while they are active and enabled and leave when they are not, so a
// frame costs what is drawn, never a walk of the scenes. Draws with a NullBackend until
// given another. Main thread only.
class RenderService : public WorldService, public FrameService {
 public:
  explicit RenderService(World& world);
  ~RenderService() override;
  RenderService(const RenderService&) = delete;
  RenderService& operator=(const RenderService&) = delete;

  // The backend to draw with; nullptr goes back to the null backend. The backend must
  // outlive its use here.
  void SetBackend(RenderBackend* backend);
  RenderBackend& Backend() const { return *backend_; }

  // What the last frame drew (empty before the first).
  const DrawList& LastFrame() const { return frame_; }

  // The first active and enabled camera marked as main, in hierarchy order; nullptr when
  // there is none. Worked out again only when a camera joins, leaves or changes its mark.
  Camera* MainCamera() const;

  // Called by renderers and cameras as they become active and enabled, and stop being so;
  // a camera also calls MainCameraChanged when its main mark changes.
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void Add(Camera& camera);
  void Remove(Camera& camera);
  void MainCameraChanged() { mainDirty_ = true; }

  void Run(World& world) override;

 private:
  World& world_;
  NullBackend nullBackend_;
  RenderBackend* backend_ = &nullBackend_;
  // A listed renderer with its transform, found once as it joins, so that making its draw
  // item touches no more than the two.
  struct Listed {
    Renderer* renderer;
    const Transform* transform;
  };

  DrawList frame_;
  std::vector<Listed> renderers_;  // in no particular order: backends sort what they draw
  HierarchyList<Camera> cameras_;
  mutable Camera* main_ = nullptr;
  mutable bool mainDirty_ = false;
};

}  // namespace Engine
