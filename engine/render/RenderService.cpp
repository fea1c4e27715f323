/*
 * Keeps a list of enabled renderers with a draw item for each, and hands the items to the backend
 * once per frame. renderers_ and frame_.items run in parallel, and a renderer's drawIndex_ and its
 * pose watch both hold its place, so whatever moves an entry must update all of them. Changes only
 * mark an entry stale; Run picks the camera, rewrites what is stale and then draws.
 */
#include "engine/render/RenderService.h"

#include "engine/core/Asset.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenBackdrop.h"

namespace Engine {

RenderService::RenderService(World& world) : world_(world) {
  // Its render-phase service runs first, so the lines handed over are this frame's.
  frame_.world = &world_;
  frame_.debugLines = &world_.Service<DebugLines>().Lines();
  world_.AddService(FramePhase::Render, *this);
}

RenderService::~RenderService() {
  // Renderers still listed stop watching their poses and telling this service.
  while (!renderers_.empty())
    Remove(*renderers_.back().renderer);
  world_.RemoveService(FramePhase::Render, *this);
}

void RenderService::SetBackend(RenderBackend* backend) {
  // backend_ is not null after this, so Run calls it without a check.
  backend_ = backend ? backend : &nullBackend_;
}

const Texture2D* RenderService::BackdropPicture() const {
  return backdrop_ ? backdrop_->Picture() : nullptr;
}

Camera* RenderService::MainCamera() const {
  // The flag is cleared even when no main camera is found, so nullptr is remembered as well and
  // the cameras are not searched again every frame.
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
  if (renderer.service_) return;
  const auto index = static_cast<int32_t>(renderers_.size());
  renderer.service_ = this;
  renderer.drawIndex_ = index;
  Transform& transform = renderer.GetTransform();
  const Handle<PoseWatchTag> watch = watches_.Acquire();
  PoseWatch& poseWatch = *watches_.Find(watch);
  poseWatch.service = this;
  poseWatch.index = index;
  transform.AddWatcher(poseWatch);
  renderers_.push_back(Listed{&renderer, &transform, watch, kFresh});
  // The item holds only its renderer for now. Marking it stale has the next Run fill in the rest,
  // and must come after the push because MarkStale reads the listed entry.
  frame_.items.push_back(DrawItem{&renderer});
  MarkStale(index, kDrawing);
}

void RenderService::Remove(Renderer& renderer) {
  if (renderer.service_ != this) return;
  const int32_t index = renderer.drawIndex_;
  Listed& leaver = renderers_[static_cast<size_t>(index)];
  // The transform must let go of the watch before its slot is released, or it would go on
  // reporting to a slot that may be given to another renderer.
  renderer.GetTransform().RemoveWatcher(*watches_.Find(leaver.watch));
  watches_.Release(leaver.watch);
  // The last one takes the leaver's place, so leaving costs the same however many there are.
  const Listed last = renderers_.back();
  if (last.renderer != &renderer) {
    leaver = last;
    frame_.items[static_cast<size_t>(index)] = frame_.items.back();
    last.renderer->drawIndex_ = index;
    watches_.Find(last.watch)->index = index;
    // With three listed and the first leaving, the entry at 2 moves to 0. Its old place 2 in
    // stale_ is now past the end, so 0 has to be listed or the item would stay out of date.
    if (last.stale != kFresh) stale_.push_back(index);
  }
  renderers_.pop_back();
  frame_.items.pop_back();
  renderer.service_ = nullptr;
  renderer.drawIndex_ = -1;
}

void RenderService::Changed(const Renderer& renderer) {
  if (renderer.service_ == this) MarkStale(renderer.drawIndex_, kDrawing);
}

void RenderService::MarkStale(int32_t index, Staleness what) {
  Listed& listed = renderers_[static_cast<size_t>(index)];
  // Only the step from fresh to stale adds a place; further changes before the next frame just add
  // their bit.
  if (listed.stale == kFresh) stale_.push_back(index);
  listed.stale |= what;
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
  // Without a main camera the frame is still drawn, with identity matrices.
  frame_.view = frame_.camera ? frame_.camera->WorldToCameraMatrix() : Matrix4x4(1.0f);
  frame_.projection = frame_.camera ? frame_.camera->ProjectionMatrix() : Matrix4x4(1.0f);
  WriteStaleItems();
  backend_->Draw(frame_);
}

void RenderService::WriteStaleItems() {
  if (world_.AssetsFreed() != assetsFreed_) {
    // A mesh or material an item points at may be gone: every item reads its renderer again.
    assetsFreed_ = world_.AssetsFreed();
    for (size_t index = 0; index < renderers_.size(); ++index)
      WriteItem(index);
  } else {
    for (const int32_t index : stale_) {
      const auto place = static_cast<size_t>(index);
      if (place >= renderers_.size()) continue;
      Listed& listed = renderers_[place];
      // Tested first, because writing the whole item renews the pose too. A place listed twice is
      // fresh by the second time and matches neither test.
      if (listed.stale & kDrawing) {
        WriteItem(place);
      } else if (listed.stale & kPose) {
        frame_.items[place].localToWorld = listed.transform->LocalToWorldMatrix();
        listed.stale = kFresh;
      }
    }
  }
  stale_.clear();
}

void RenderService::WriteItem(size_t index) {
  Listed& listed = renderers_[index];
  const Renderer& renderer = *listed.renderer;
  listed.stale = kFresh;
  // Reading the pose leaves it fresh, so that the transform tells of its next change.
  frame_.items[index] = DrawItem{&renderer, renderer.DrawnMesh(), renderer.MaterialForDrawing(),
                                 listed.transform->LocalToWorldMatrix()};
}

}  // namespace Engine
