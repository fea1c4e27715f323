#pragma once

#include "base/ui/UiManager.h"
#include "engine/core/NullReferenceError.h"

// The scene's UI manager, for the level flow, which cannot go on without one:
// NullReferenceError when the scene has none.
inline Tavik::Base::UiManager& Screens() {
  Tavik::Base::UiManager* ui = Tavik::Base::UiManager::Instance();
  if (!ui) throw Engine::NullReferenceError("no UiManager in the scene");
  return *ui;
}
