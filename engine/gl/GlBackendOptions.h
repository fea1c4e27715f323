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
// colour behind everything and the scene's one directional light.
struct GlBackendOptions {
  ShaderFlavour flavour = ShaderFlavour::Desktop;
  std::string fontFile = POTION_FONT_FILE;
  Color background{0.11f, 0.12f, 0.15f, 1.0f};
  // Towards the light: from above, to the left and in front of a camera looking along +z.
  Vector3 toLight{-0.35f, 0.8f, -0.48f};
  Color lightColor{0.75f, 0.75f, 0.72f, 1.0f};
  Color ambient{0.3f, 0.3f, 0.33f, 1.0f};
};

}  // namespace Engine
