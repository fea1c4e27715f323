#pragma once

#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"
#include "engine/math/MathTypes.h"
#include "engine/render/CanvasSource.h"

namespace Engine {

class Button;
class Canvas;
class Graphic;

// The pointer's way into the user interface. Each frame, in FramePhase::Tweens (after the
// behaviours' Update and the routines), a press over a clickable button arms that button,
// and a release over the same button, still the topmost and still clickable, invokes its
// click once; click handlers thus run in the frame of the release.
//
// Drawing order, and so what is on top: canvases in the order they were enabled, and within
// a canvas parents before children, siblings in order; what is drawn later is on top. The
// UI takes the pointer before the world: world code asks IsPointerOverUi, which hit-tests
// at the moment it is asked, so an Update that sees a press can tell whether it hit the UI.
class UiInput final : public WorldService, public FrameService, public CanvasSource {
 public:
  explicit UiInput(World& world);
  ~UiInput() override;

  // Whether a raycast-target graphic of an enabled canvas lies under the pointer. False
  // when the world has no canvas.
  static bool IsPointerOverUi(World& world);

  // The topmost raycast-target graphic at a screen point (pixels), or nullptr.
  Graphic* Raycast(const Vector2& screenPixels) const;
  // The button owning that graphic (on its object or above it), or nullptr.
  Button* ButtonAt(const Vector2& screenPixels) const;

  // Called by canvases as they are enabled and disabled.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

  void Run(World& world) override;
  // The active and enabled canvases, in drawing order.
  void AppendCanvases(std::vector<const Canvas*>& out) const override;

 private:
  World& world_;
  std::vector<Ref<Canvas>> canvases_;  // in drawing order
  Ref<Button> pressed_;                // armed by the last press over a clickable button
};

}  // namespace Engine
