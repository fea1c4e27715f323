#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"

namespace Engine {

// The geometry of a mesh: one normal and one uv per vertex, and three indices per triangle.
// Front faces wind clockwise seen from outside, so cross(b - a, c - a) points outwards.
struct MeshData {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<uint32_t> indices;
};

}  // namespace Engine
