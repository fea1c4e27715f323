#include "game/ui/OrderOverlayInstanceBase.h"

#include "engine/content/ClassBuilder.h"

void OrderOverlayInstanceBase::Reflect(Engine::ClassBuilder<OrderOverlayInstanceBase>& c) {
  c.Base<Engine::Behaviour>();
}
