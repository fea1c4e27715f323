#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/HierarchyList.h"
#include "engine/core/SlotPool.h"
#include "engine/core/TransformWatcher.h"
#include "engine/core/WorldService.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullBackend.h"

namespace Engine {

class Camera;
class Renderer;
class ScreenBackdrop;
class Texture2D;
class Transform;
class World;

// Gathers what is visible once per frame, in the render phase after the debug lines drop
// theirs, and hands it to the backend (World::Service<RenderService>()). Renderers and
// cameras join it while they are active and enabled and leave when they are not, so a
// frame costs what is drawn, never a walk of the scenes. A renderer's draw item is kept
// between frames and written again only after the renderer told it that its mesh, material
// or world pose changed, so a frame of renderers that stay as they are hands the kept items
// over untouched. Draws with a NullBackend until given another. Main thread only.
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

  // What the last frame drew (empty before the first). Its items are kept for the next frame:
  // a renderer that left since is gone from them, one that joined is there with its item
  // still to be written.
  const DrawList& LastFrame() const { return frame_; }

  // The first active and enabled camera marked as main, in hierarchy order; nullptr when
  // there is none. Worked out again only when a camera joins, leaves or changes its mark.
  Camera* MainCamera() const;

  // Called by renderers and cameras as they become active and enabled, and stop being so;
  // a listed renderer calls Changed when its mesh or material changed (the service hears of
  // its world pose from its transform), a camera MainCameraChanged when its main mark changes.
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void Changed(const Renderer& renderer);
  void Add(Camera& camera);
  void Remove(Camera& camera);
  void MainCameraChanged() { mainDirty_ = true; }

  // The backdrop shown around the game, the one enabled last; nullptr for none.
  void SetBackdrop(const ScreenBackdrop* backdrop) { backdrop_ = backdrop; }
  const ScreenBackdrop* Backdrop() const { return backdrop_; }
  // Its picture, or nullptr.
  const Texture2D* BackdropPicture() const;

  void Run(World& world) override;

 private:
  // What of a draw item is to be written again: bits.
  enum Staleness : uint8_t { kFresh = 0, kPose = 1, kDrawing = 2 };

  // Watches a listed renderer's transform for it. Watches lie together in a pool whose slots
  // never move, so hearing of a move touches neither the renderer nor anything scattered.
  struct PoseWatch final : TransformWatcher {
    void WorldPoseChanged() override { service->MarkStale(index, kPose); }
    RenderService* service = nullptr;
    int32_t index = -1;  // of the renderer's draw item
  };
  struct PoseWatchTag;

  // A listed renderer with its transform, found once as it joins, the watch on that
  // transform, and what of its item is stale: a new pose reads the transform alone.
  struct Listed {
    Renderer* renderer;
    const Transform* transform;
    Handle<PoseWatchTag> watch;
    uint8_t stale;
  };

  void MarkStale(int32_t index, Staleness what);
  void WriteStaleItems();
  void WriteItem(size_t index);

  World& world_;
  NullBackend nullBackend_;
  RenderBackend* backend_ = &nullBackend_;

  // The listed renderers, the draw item of each at the same place in frame_.items; in no
  // particular order: backends sort what they draw.
  DrawList frame_;
  std::vector<Listed> renderers_;
  // Places of items to write again before drawing. A stale renderer that moves to another
  // place as another leaves is listed again there; an entry past the end, or whose item is
  // written already, is passed over.
  std::vector<int32_t> stale_;
  SlotPool<PoseWatch, PoseWatchTag> watches_;
  uint64_t assetsFreed_ = 0;  // world_.AssetsFreed() when the items were last checked
  HierarchyList<Camera> cameras_;
  mutable Camera* main_ = nullptr;
  mutable bool mainDirty_ = false;
  const ScreenBackdrop* backdrop_ = nullptr;
};

}  // namespace Engine
