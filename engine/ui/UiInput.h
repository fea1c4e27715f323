#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/HierarchyList.h"
#include "engine/core/InputState.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"
#include "engine/math/MathTypes.h"

namespace Engine {

class Button;
class Canvas;
class Graphic;
class Slider;

// The pointer's way into the user interface. Each frame, in FramePhase::Tweens (after the
// behaviours' Update and the routines), a press over a clickable button arms that button,
// and a release over the same button, still the topmost and still clickable, invokes its
// click once; click handlers thus run in the frame of the release. A press over a draggable
// slider (on its object or above the graphic hit) takes it instead: it follows the pointer
// each frame until the release, the frame of the release included.
//
// Drawing order, and so what is on top: canvases in hierarchy order (as of when each was
// enabled), and within a canvas parents before children, siblings in order; what is drawn
// later is on top. A world-space canvas is hit where its camera's ray through the pointer
// meets it. The
// UI takes the pointer before the world: world code asks IsPointerOverUi, which hit-tests
// at the moment it is asked, so an Update that sees a press can tell whether it hit the UI.
class UiInput final : public WorldService, public FrameService {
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
  // The slider owning that graphic, or nullptr.
  Slider* SliderAt(const Vector2& screenPixels) const;

  // Called by canvases as they are enabled and disabled.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  // The button armed by a press and not yet released, while the pointer is still over it
  // (drawn pressed); nullptr otherwise.
  Button* PressedButton() const;
  // The active and enabled canvases in drawing order.
  const std::vector<Canvas*>& Canvases() const { return canvases_.Items(); }
  // How many times, in all, the canvases' walks (layout, hit tests, drawing) looked among an
  // object's components (CanvasNode): once for each object and again after its components
  // changed, never in a frame in which none did.
  long long ComponentLookups() const { return componentLookups_; }
  // Where the objects below every canvas count their changes (Transform::CountChangesIn): a
  // canvas lays out again only once the count moved.
  uint64_t* LayoutChangeCounter() { return &layoutChanges_; }
  uint64_t LayoutChanges() const { return layoutChanges_; }
  void CountComponentLookup() { ++componentLookups_; }

  void Run(World& world) override;

 private:
  World& world_;
  HierarchyList<Canvas> canvases_;
  // Drags the slider a press took, while it may be dragged.
  void Drag(const InputState& input);

  Ref<Button> pressed_;  // armed by the last press over a clickable button
  Ref<Slider> dragged_;  // taken by the last press over a draggable slider
  long long componentLookups_ = 0;
  uint64_t layoutChanges_ = 0;
};

}  // namespace Engine
