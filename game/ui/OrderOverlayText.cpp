#include "game/ui/OrderOverlayText.h"

void OrderOverlayText::Reflect(Engine::ClassBuilder<OrderOverlayText>& c) {
  c.Base<OrderOverlayInstance<OrderDataText>>()
      .Field("askText", &OrderOverlayText::askText)
      .Field("typewriter", &OrderOverlayText::typewriter)
      .Field("arrowDown", &OrderOverlayText::arrowDown)
      .Field("arrowUp", &OrderOverlayText::arrowUp);
}

void OrderOverlayText::ShowAfterEnter() {
  typewriter->ShowText(currentData->ask);
  PointDown(true);
}

void OrderOverlayText::ShowAfterFlaskPick() {
  PointDown(false);
}

void OrderOverlayText::PointDown(bool down) {
  arrowDown->GetSceneObject().SetActive(down);
  arrowUp->GetSceneObject().SetActive(!down);
}
