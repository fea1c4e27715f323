#pragma once

#include <cstdint>
#include <string>

#include "engine/math/MathTypes.h"

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

namespace Tavik::Base {

// The parameters of one shake, looked up by key: its whole duration in seconds, the
// strength per axis, the vibrato, the randomness and whether it fades out.
struct ShakeConfig {
  std::string key;
  float fullDuration = 1.0f;
  Engine::Vector3 fullStrength{1.0f, 1.0f, 1.0f};
  int32_t vibrato = 90;
  float randomness = 90.0f;
  bool fadeOut = true;

  static void Reflect(Engine::ClassBuilder<ShakeConfig>& c);
};

}  // namespace Tavik::Base
