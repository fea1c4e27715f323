/*
 * Exposes the progress record's one field to the engine's reflection.
 */
#include "game/save/SaveData100.h"

#include "engine/content/ClassBuilder.h"

void SaveData100::Reflect(Engine::ClassBuilder<SaveData100>& c) {
  c.Field("level", &SaveData100::level);
}
