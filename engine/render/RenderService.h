#pragma once

#include "engine/core/FrameService.h"
#include "engine/core/WorldService.h"
#include "engine/render/CanvasSource.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullBackend.h"

namespace Engine {

class World;

// Gathers what is visible once per frame, in the render phase after the debug lines drop
// theirs, and hands it to the backend (World::Service<RenderService>()). Visible are the
// enabled renderers on active scene objects of the running scenes, and the canvases its
// canvas source gives. Draws with a NullBackend until given another. Main thread only.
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
  // Who lists the canvases each frame; nullptr for none. It must outlive its use here.
  void SetCanvasSource(const CanvasSource* source) { canvasSource_ = source; }

  // What the last frame drew (empty before the first).
  const DrawList& LastFrame() const { return frame_; }

  void Run(World& world) override;

 private:
  World& world_;
  NullBackend nullBackend_;
  RenderBackend* backend_ = &nullBackend_;
  const CanvasSource* canvasSource_ = nullptr;
  DrawList frame_;
};

}  // namespace Engine
