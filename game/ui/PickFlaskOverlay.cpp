#include "game/ui/PickFlaskOverlay.h"

#include "engine/content/ClassBuilder.h"

void PickFlaskOverlay::Reflect(Engine::ClassBuilder<PickFlaskOverlay>& c) {
  c.Base<Tavik::Base::BasePanel>();
}
