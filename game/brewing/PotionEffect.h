#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/brewing/MagicType.h"

// One entry of a potion: a magic type and the strength summed over every ingredient added.
struct PotionEffect {
  explicit PotionEffect(Engine::Ref<MagicType> type) : magic(type) {}

  Engine::Ref<MagicType> magic;
  int32_t strength = 0;
};
