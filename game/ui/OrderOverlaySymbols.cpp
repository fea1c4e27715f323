#include "game/ui/OrderOverlaySymbols.h"

void OrderOverlaySymbols::Reflect(Engine::ClassBuilder<OrderOverlaySymbols>& c) {
  c.Base<OrderOverlayInstance<OrderDataSymbols>>();
}
