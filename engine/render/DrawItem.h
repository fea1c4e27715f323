#pragma once

#include "engine/math/MathTypes.h"

namespace Engine {

class Renderer;
class Material;
class Mesh;

// One renderer to draw this frame: the renderer itself (a backend tells its kind from it),
// its mesh for mesh renderers (nullptr for other kinds), the material it draws with (its own
// copy or the shared one; nullptr when it has none) and its world matrix.
struct DrawItem {
  const Renderer* renderer = nullptr;
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Matrix4x4 localToWorld{1.0f};
};

}  // namespace Engine
