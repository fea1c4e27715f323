#pragma once

#include "engine/math/Color.h"

namespace Tavik::Base {

class ColorExtensions {
 public:
  // The colour with the alpha of `alpha`.
  static Engine::Color MixWithAlpha(const Engine::Color& color, const Engine::Color& alpha);
  static Engine::Color MixWithAlpha(const Engine::Color& color, float alpha);
};

}  // namespace Tavik::Base
