#pragma once

#include <cstdint>

#include "engine/core/WorldService.h"

namespace Engine {
class World;
}  // namespace Engine

// How many of a world's ingredients may still go into a potion: those switched on (one that
// falls out of the shop is switched off for good) that have not gone into one yet. Each
// ingredient joins when it is switched on and leaves when it is switched off or goes into a
// potion, so the count holds ingredients whenever they came, and reading it costs nothing.
class IngredientsInPlay final : public Engine::WorldService {
 public:
  explicit IngredientsInPlay(Engine::World& /*world*/) {}
  int64_t Count() const { return count; }
  void Join() { ++count; }
  void Leave() { --count; }

 private:
  int64_t count = 0;
};
