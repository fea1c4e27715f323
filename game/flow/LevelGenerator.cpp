/*
 * Turns an ever-growing level number into a template: DayOf wraps the number onto the list, and
 * GetLevelFab looks up that entry or throws.
 */
#include "game/flow/LevelGenerator.h"

#include <stdexcept>
#include <string>

#include "engine/content/ClassBuilder.h"
#include "engine/content/ReadContext.h"
#include "game/flow/Level.h"

void LevelGenerator::Reflect(Engine::ClassBuilder<LevelGenerator>& c) {
  c.Field("testLevel", &LevelGenerator::testLevel)
      .Field("levels", &LevelGenerator::levels)
      .InstantiatesWhatItNames();
}

void LevelGenerator::CheckFields(Engine::ReadContext& context) const {
  if (levels.empty()) return context.ErrorAt("/levels", "the list names no level to play");
  for (size_t i = 0; i < levels.size(); ++i) {
    if (!levels[i]) context.ErrorAt("/levels/" + std::to_string(i), "it names no level");
  }
}

int32_t LevelGenerator::DayOf(int32_t levelNr) const {
  // An empty list would make the modulo below divide by zero.
  if (levels.empty() || levelNr < 2) return 1;
  // With 3 levels, number 3 gives 2 % 3 + 1 = 3, and number 4 gives 3 % 3 + 1 = 1.
  return static_cast<int32_t>(static_cast<size_t>(levelNr - 1) % levels.size()) + 1;
}

Level& LevelGenerator::GetLevelFab(int32_t levelNr) const {
  // DayOf answers 1 even for an empty list, so index 0 would be out of range without this check.
  if (levels.empty())
    throw std::out_of_range("LevelGenerator \"" + Name() + "\": no level templates");
  const size_t index = static_cast<size_t>(DayOf(levelNr) - 1);
  Level* level = levels[index].Get();
  if (!level) {
    throw std::out_of_range("LevelGenerator \"" + Name() + "\": entry " + std::to_string(index) +
                            " names no level");
  }
  return *level;
}
