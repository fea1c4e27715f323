#pragma once

#include <cstdint>

namespace Engine {

// How a Gradient reads between its keys: Blend interpolates linearly between the keys on
// either side, Fixed takes the first key at or after the time.
enum class GradientMode : int32_t { Blend = 0, Fixed = 1 };

}  // namespace Engine
