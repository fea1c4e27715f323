#include "game/ui/IngamePanel.h"

#include "base/ui/UiManager.h"
#include "engine/content/ClassBuilder.h"
#include "game/Required.h"
#include "game/ui/PausePanel.h"

void IngamePanel::PauseClicked() {
  PausePanel::Open(Required(Tavik::Base::UiManager::Instance(), *this, "no UiManager"));
}

void IngamePanel::Reflect(Engine::ClassBuilder<IngamePanel>& c) {
  c.Method("PauseClicked", &IngamePanel::PauseClicked);
}
