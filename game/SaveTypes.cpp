/*
 * Registers the progress record before the manager that holds one.
 */
#include "game/SaveTypes.h"

#include "engine/content/ClassBuilder.h"
#include "game/SaveData100.h"
#include "game/SaveGameManager.h"

void RegisterSaveTypes() {
  Engine::RegisterClass<SaveData100>();
  Engine::RegisterClass<SaveGameManager>();
}
