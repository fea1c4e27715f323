/*
 * Registers the two stored records and the manager that loads and saves them with the engine.
 */
#include "game/save/SaveTypes.h"

#include "engine/content/ClassBuilder.h"
#include "game/save/DaysRecord100.h"
#include "game/save/SaveData100.h"
#include "game/save/SaveGameManager.h"

void RegisterSaveTypes() {
  Engine::RegisterClass<SaveData100>();
  Engine::RegisterClass<DaysRecord100>();
  Engine::RegisterClass<SaveGameManager>();
}
