#include "game/ui/IngamePanel.h"

#include "engine/content/ClassBuilder.h"

void IngamePanel::Reflect(Engine::ClassBuilder<IngamePanel>& c) {
  c.Base<Tavik::Base::BasePanel>();
}
