/*
 * Replaces a colour's alpha and keeps its r, g and b. Nothing is blended: only the a of the second
 * colour is read.
 */
#include "base/extensions/ColorExtensions.h"

namespace Tavik::Base {

Engine::Color ColorExtensions::MixWithAlpha(const Engine::Color& color,
                                            const Engine::Color& alpha) {
  return MixWithAlpha(color, alpha.a);
}

Engine::Color ColorExtensions::MixWithAlpha(const Engine::Color& color, float alpha) {
  return Engine::Color{color.r, color.g, color.b, alpha};
}

}  // namespace Tavik::Base
