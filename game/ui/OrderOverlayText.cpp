/*
 * Starts the typewriter on the order's line and flips a pair of arrows as the order moves on.
 */
#include "game/ui/OrderOverlayText.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"

void OrderOverlayText::Reflect(Engine::ClassBuilder<OrderOverlayText>& c) {
  c.Field("askText", &OrderOverlayText::askText)
      .Field("typewriter", &OrderOverlayText::typewriter)
      .Field("arrowDown", &OrderOverlayText::arrowDown)
      .Field("arrowUp", &OrderOverlayText::arrowUp);
}

void OrderOverlayText::ShowAfterEnter() {
  // Needs an order, so Init has to come first.
  typewriter->ShowText(currentData->ask);
  PointDown(true);
}

void OrderOverlayText::ShowAfterFlaskPick() {
  PointDown(false);
}

// One flag drives both arrows, so exactly one is set active.
void OrderOverlayText::PointDown(bool down) {
  arrowDown->GetSceneObject().SetActive(down);
  arrowUp->GetSceneObject().SetActive(!down);
}
