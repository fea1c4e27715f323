#pragma once

#include "engine/core/Asset.h"

// A data asset for settings used while testing the game; it holds none yet and nothing
// reads it.
class TestVariables : public Engine::Asset {
 public:
  using Super = Engine::Asset;
};
