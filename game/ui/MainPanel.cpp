#include "game/ui/MainPanel.h"

#include "engine/content/ClassBuilder.h"

void MainPanel::Reflect(Engine::ClassBuilder<MainPanel>& c) {
  c.Base<Tavik::Base::BasePanel>();
}
