/*
 * Switches a mode on and off and keeps its event listeners tied to that span. Each attached
 * listener leaves a record of its event and callback, and OnExit walks the records to detach them
 * before the object goes inactive.
 */
#include "base/components/GameMode.h"

#include <algorithm>

#include "base/components/GameModeController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"

namespace Tavik::Base {

void GameMode::Init(GameModeController& owner) {
  controller = owner;
  autoEventHandlers.clear();
}

void GameMode::OnEnter() {
  SetEnabled(true);
  GetSceneObject().SetActive(true);
}

void GameMode::OnExit() {
  RemoveAllAutoEventListeners();
  SetEnabled(false);
  GetSceneObject().SetActive(false);
}

void GameMode::AddAutoEventListener(Engine::Event<>& vortaEvent, Engine::Callback<> vortaAction) {
  // Nothing checks for duplicates here: attaching the same pair twice makes two records.
  autoEventHandlers.emplace_back(vortaEvent, vortaAction);
  vortaEvent.AddListener(vortaAction);
}

void GameMode::AddUniqueAutoEventListener(Engine::Event<>& vortaEvent,
                                          Engine::Callback<> vortaAction) {
  // Built only for the comparison; AddAutoEventListener makes the stored one.
  const AutoEventHandler record(vortaEvent, vortaAction);
  if (std::find(autoEventHandlers.begin(), autoEventHandlers.end(), record) !=
      autoEventHandlers.end()) {
    return;
  }
  AddAutoEventListener(vortaEvent, vortaAction);
}

void GameMode::RemoveAllAutoEventListeners() {
  for (const AutoEventHandler& record : autoEventHandlers) {
    // A destroyed event yields nullptr, and its record is simply dropped.
    if (Engine::Event<>* event = record.VortaEvent()) event->RemoveListener(record.VortaAction());
  }
  autoEventHandlers.clear();
}

}  // namespace Tavik::Base
