#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/gl/ShaderSources.h"

#ifndef POTION_FONT_FILE
#define POTION_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace Engine {

// How the GL backend draws: the shader flavour of the context, the font of texts, the
// colour behind everything, the scene's one directional light and its ambient (in linear
// light: the lit shader turns colours into it and back), the shadow map's size (0: no
// shadows) and the samples of each pixel (1: no smoothing of edges).
struct GlBackendOptions {
  ShaderFlavour flavour = ShaderFlavour::Desktop;
  std::string fontFile = POTION_FONT_FILE;
  Color background{0.11f, 0.12f, 0.15f, 1.0f};
  // Towards the light: from above, to the left and a little in front of a camera looking
  // along +z, so that shadows fall beside what casts them as well as behind.
  Vector3 toLight{-0.55f, 0.8f, -0.25f};
  Color lightColor{0.9f, 0.86f, 0.78f, 1.0f};
  // What faces up takes the sky's light, what faces down the floor's warmer bounce.
  Color skyAmbient{0.2f, 0.21f, 0.26f, 1.0f};
  Color groundAmbient{0.09f, 0.075f, 0.06f, 1.0f};
  int shadowMapSize = 1024;
  int samples = 4;
  // On a rasteriser in software, smooth edges come from a filter over the picture instead
  // of the samples.
  bool filterEdgesInSoftware = true;
};

}  // namespace Engine
