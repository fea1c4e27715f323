#pragma once

#include <cstdint>
#include <vector>

#include "base/core/TestVariable.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

class Level;

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

// The list of level templates, in playing order. Content:
// {"type": "LevelGenerator", "levels": [{"template": "FirstLevel"}, ...]}.
class LevelGenerator : public Engine::Asset {
 public:
  using Super = Engine::Asset;

  // The template for a level number counted from 1: numbers below 2 give the first, and the
  // list repeats from its start after the last level. std::out_of_range naming this asset
  // when the list is empty or the chosen entry names no level.
  Level& GetLevelFab(int32_t levelNr) const;
  // How many days the list holds, and where on it a level number falls (1 to Count()).
  int32_t Count() const { return static_cast<int32_t>(levels.size()); }
  int32_t DayOf(int32_t levelNr) const;
  // An empty list, or an entry that names no level, leaves the game nothing to play.
  void CheckFields(Engine::ReadContext& context) const override;

  static void Reflect(Engine::ClassBuilder<LevelGenerator>& c);

 private:
  Tavik::Base::TestVariable<Engine::Ref<Level>> testLevel;  // kept in content, not consulted
  std::vector<Engine::Ref<Level>> levels;
};
