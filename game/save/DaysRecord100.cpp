/*
 * Lists the day record's fields by name for the engine's reflection.
 */
#include "game/save/DaysRecord100.h"

#include "engine/content/ClassBuilder.h"

void DaysRecord100::Reflect(Engine::ClassBuilder<DaysRecord100>& c) {
  c.Field("stars", &DaysRecord100::stars).Field("celebrated", &DaysRecord100::celebrated);
}
