#pragma once

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace Engine {

// One textured, tinted quad for SpriteBatch: corners bottom-left, bottom-right, top-right,
// top-left; the texture coordinates of the bottom-left and top-right corners; and the radial
// fill (pivot in the quad's own 0..1 space, start angle and signed sweep in radians; a sweep
// of 0 keeps the whole quad).
struct SpriteQuad {
  Vector3 corners[4];
  Vector2 uvMin{0.0f, 0.0f};
  Vector2 uvMax{1.0f, 1.0f};
  Color color;
  Vector4 radial{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Engine
