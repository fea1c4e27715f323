/*
 * Turns a checked description into vertex, normal, uv and index arrays for one shape. Build works
 * out the counts, reserves the arrays and passes them to the function for that shape, which
 * appends vertices and then joins them by index. Winding is settled in one place, AddTriangle,
 * from the normals already stored, so vertices must be added before the triangles that use them.
 * Sphere and capsule share one routine that works on rows of latitude; cylinder and cone add their
 * flat ends as discs. A change to how a shape is tessellated must be matched in CountsOf.
 */
#include "engine/render/PrimitiveMeshBuilder.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

constexpr float kTau = 6.28318530717958647692f;
constexpr float kPi = 3.14159265358979323846f;

// The three arrays grow together, so one index serves position, normal and uv alike.
uint32_t AddVertex(MeshData& out, const Vector3& position, const Vector3& normal,
                   const Vector2& uv) {
  out.vertices.push_back(position);
  out.normals.push_back(normal);
  out.uvs.push_back(uv);
  return static_cast<uint32_t>(out.vertices.size() - 1);
}

// Adds the triangle wound so that its front faces the side its vertex normals point to.
void AddTriangle(MeshData& out, uint32_t a, uint32_t b, uint32_t c) {
  // The cross product points to the side from which a, b, c run counter-clockwise. For the quad's
  // first triangle it points to +z while the normals point to -z, so the dot product is negative
  // and b and c change places. Callers can therefore pass corners in either direction. A triangle
  // without area gives zero and keeps its order.
  const Vector3 facing =
      glm::cross(out.vertices[b] - out.vertices[a], out.vertices[c] - out.vertices[a]);
  const Vector3 outward = out.normals[a] + out.normals[b] + out.normals[c];
  if (glm::dot(facing, outward) < 0.0f) std::swap(b, c);
  out.indices.insert(out.indices.end(), {a, b, c});
}

// The corners a, b, c, d go round the quad.
void AddQuad(MeshData& out, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // Both triangles share the diagonal from a to c, so corners given in a crossing order would
  // overlap instead of filling the quad.
  AddTriangle(out, a, b, c);
  AddTriangle(out, a, c, d);
}

// Unit direction in the xz plane: angle 0 is +x and a quarter turn is +z.
Vector3 AroundY(float angle) {
  return {std::cos(angle), 0.0f, std::sin(angle)};
}

// A flat disc at height y facing up (+1) or down (-1).
void AddDisc(MeshData& out, float radius, float y, float facing, int segments) {
  const Vector3 normal(0.0f, facing, 0.0f);
  const uint32_t centre = AddVertex(out, {0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
  const uint32_t first = static_cast<uint32_t>(out.vertices.size());
  // The circle has segments + 1 vertices, the last at the place of the first, so the triangle loop
  // can use j + 1 without wrapping. With 4 segments that makes 5 on the circle and 6 with the
  // centre.
  for (int j = 0; j <= segments; ++j) {
    const Vector3 direction = AroundY(kTau * static_cast<float>(j) / static_cast<float>(segments));
    AddVertex(out, direction * radius + Vector3(0.0f, y, 0.0f), normal,
              {0.5f + 0.5f * direction.x, 0.5f + 0.5f * direction.z});
  }
  for (int j = 0; j < segments; ++j)
    AddTriangle(out, centre, first + j, first + j + 1);
}

// Rows of a round surface from top to bottom: each row is a circle of vertices at polar
// angle `polar` (0 at the top pole), its centre lifted by `lift`.
struct LatitudeRow {
  float polar;
  float lift;
};

// Needs at least one row, as front() and back() are read at once, and the first and last rows must
// be the poles, because the strips next to them get one triangle per segment.
void AddLatitudeRows(MeshData& out, float radius, int segments,
                     const std::vector<LatitudeRow>& rows) {
  const float top = rows.front().lift + radius;
  const float bottom = rows.back().lift - radius;
  const uint32_t first = static_cast<uint32_t>(out.vertices.size());
  // The seam column is stored twice, with u = 0 and u = 1, so the texture does not run backwards
  // across the last segment.
  const uint32_t stride = static_cast<uint32_t>(segments + 1);
  for (const LatitudeRow& row : rows) {
    for (int j = 0; j <= segments; ++j) {
      const float around = kTau * static_cast<float>(j) / static_cast<float>(segments);
      const Vector3 normal =
          AroundY(around) * std::sin(row.polar) + Vector3(0.0f, std::cos(row.polar), 0.0f);
      // The normal comes from the angles alone; the lift moves the position but does not tilt the
      // normal.
      const Vector3 position = normal * radius + Vector3(0.0f, row.lift, 0.0f);
      // v is the height within the whole shape, 0 at the bottom and 1 at the top. For a capsule of
      // radius 0.5 and height 2 the upper equator lies at y = 0.5, between -1 and 1, so v is 0.75.
      const Vector2 uv(static_cast<float>(j) / static_cast<float>(segments),
                       (position.y - bottom) / (top - bottom));
      AddVertex(out, position, normal, uv);
    }
  }
  const size_t last = rows.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    for (uint32_t j = 0; j < stride - 1; ++j) {
      // a and b are neighbours in the upper row, c and d lie below them in the next one.
      const uint32_t a = first + static_cast<uint32_t>(i) * stride + j;
      const uint32_t b = a + 1;
      const uint32_t c = a + stride;
      const uint32_t d = c + 1;
      // At a pole a whole row is one point: only one triangle of each quad has an area.
      if (i == 0) {
        AddTriangle(out, a, d, c);
      } else if (i + 1 == last) {
        AddTriangle(out, a, b, c);
      } else {
        // d comes before c because AddQuad wants the corners in order round the edge.
        AddQuad(out, a, b, d, c);
      }
    }
  }
}

}  // namespace

MeshData PrimitiveMeshBuilder::Build(const PrimitiveDescription& d) {
  // Checked before the counts are worked out, since segments and rings are cast to unsigned there
  // and a negative value would become huge.
  const std::string problem = d.Problem();
  if (!problem.empty()) throw std::invalid_argument("PrimitiveMeshBuilder::Build(): " + problem);
  // Reserved whole, so that what is built holds exactly what CountsOf says.
  const Counts counts = CountsOf(d);
  MeshData out;
  out.vertices.reserve(counts.vertices);
  out.normals.reserve(counts.vertices);
  out.uvs.reserve(counts.vertices);
  out.indices.reserve(counts.indices);
  switch (d.shape) {
    case PrimitiveShape::Cube:
      Cube(d.size, out);
      break;
    case PrimitiveShape::Quad:
      Quad(Vector2(d.size.x, d.size.y), out);
      break;
    case PrimitiveShape::Sphere:
      Sphere(d.radius, d.segments, d.rings, out);
      break;
    case PrimitiveShape::Capsule:
      Capsule(d.radius, d.height, d.segments, d.rings, out);
      break;
    case PrimitiveShape::Cylinder:
      Cylinder(d.radius, d.height, d.segments, out);
      break;
    case PrimitiveShape::Cone:
      Cone(d.radius, d.height, d.segments, out);
      break;
  }
  return out;
}

// A vertex holds two Vector3, position and normal, and one Vector2. With 12-byte and 8-byte
// vectors a cube takes 24 * 32 + 36 * 4 = 912 bytes.
uint64_t PrimitiveMeshBuilder::Counts::Bytes() const {
  return vertices * (2 * sizeof(Vector3) + sizeof(Vector2)) + indices * sizeof(uint32_t);
}

PrimitiveMeshBuilder::Counts PrimitiveMeshBuilder::CountsOf(const PrimitiveDescription& d) {
  // Widened before multiplying, so that large segment and ring counts do not overflow an int.
  const uint64_t around = static_cast<uint64_t>(d.segments);
  const uint64_t rings = static_cast<uint64_t>(d.rings);
  // A disc is a centre and a closed circle, one triangle per segment.
  const uint64_t discVertices = around + 2;
  switch (d.shape) {
    case PrimitiveShape::Cube:
      return {24, 36};
    case PrimitiveShape::Quad:
      return {4, 6};
    case PrimitiveShape::Sphere:
      // Each pole row gives one triangle per segment, the rows between two.
      return {(rings + 1) * (around + 1), 3 * around * (2 * rings - 2)};
    case PrimitiveShape::Capsule:
      // The 2 * (rings + 1) rows leave 2 * rings + 1 strips. Two triangles in each, less one at
      // either pole, make 4 * rings per segment.
      return {2 * (rings + 1) * (around + 1), 3 * around * 4 * rings};
    case PrimitiveShape::Cylinder:
      return {2 * (around + 1) + 2 * discVertices, 3 * 4 * around};
    case PrimitiveShape::Cone:
      // The rim of the side, one tip per segment, then the disc with its own rim.
      return {(around + 1) + around + discVertices, 3 * 2 * around};
  }
  return {};
}

void PrimitiveMeshBuilder::Cube(const Vector3& size, MeshData& out) {
  const Vector3 half = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      Vector3 normal(0.0f);
      normal[axis] = sign;
      Vector3 u(0.0f);
      Vector3 v(0.0f);
      // u and v run along the two other axes, taken in cyclic order: for axis 1 they are z and x.
      // Opposite faces use the same u and v, and AddTriangle turns the winding of one of them.
      u[(axis + 1) % 3] = half[(axis + 1) % 3];
      v[(axis + 2) % 3] = half[(axis + 2) % 3];
      const Vector3 centre = normal * half[axis];
      // Corners are not shared between faces, since each face needs its own normal; hence 24
      // vertices and not 8.
      const uint32_t a = AddVertex(out, centre - u - v, normal, {0.0f, 0.0f});
      const uint32_t b = AddVertex(out, centre + u - v, normal, {1.0f, 0.0f});
      const uint32_t c = AddVertex(out, centre + u + v, normal, {1.0f, 1.0f});
      const uint32_t e = AddVertex(out, centre - u + v, normal, {0.0f, 1.0f});
      AddQuad(out, a, b, c, e);
    }
  }
}

void PrimitiveMeshBuilder::Quad(const Vector2& size, MeshData& out) {
  // The front faces -z.
  const Vector3 normal(0.0f, 0.0f, -1.0f);
  const float hx = size.x * 0.5f;
  const float hy = size.y * 0.5f;
  const uint32_t a = AddVertex(out, {-hx, -hy, 0.0f}, normal, {0.0f, 0.0f});
  const uint32_t b = AddVertex(out, {hx, -hy, 0.0f}, normal, {1.0f, 0.0f});
  const uint32_t c = AddVertex(out, {hx, hy, 0.0f}, normal, {1.0f, 1.0f});
  const uint32_t d = AddVertex(out, {-hx, hy, 0.0f}, normal, {0.0f, 1.0f});
  AddQuad(out, a, b, c, d);
}

void PrimitiveMeshBuilder::Sphere(float radius, int segments, int rings, MeshData& out) {
  std::vector<LatitudeRow> rows;
  for (int i = 0; i <= rings; ++i)
    rows.push_back({kPi * static_cast<float>(i) / static_cast<float>(rings), 0.0f});
  AddLatitudeRows(out, radius, segments, rows);
}

void PrimitiveMeshBuilder::Capsule(float radius, float height, int segments, int rings,
                                   MeshData& out) {
  // Two half spheres; the band between their equators is the straight part.
  const float lift = height * 0.5f - radius;
  std::vector<LatitudeRow> rows;
  for (int i = 0; i <= rings; ++i)
    rows.push_back({kPi * 0.5f * static_cast<float>(i) / static_cast<float>(rings), lift});
  // The equator is added again with the lift reversed. The two equator rows have the same normals
  // and differ only in height, which makes the band between them straight.
  for (int i = 0; i <= rings; ++i) {
    rows.push_back(
        {kPi * 0.5f * (1.0f + static_cast<float>(i) / static_cast<float>(rings)), -lift});
  }
  AddLatitudeRows(out, radius, segments, rows);
}

void PrimitiveMeshBuilder::Cylinder(float radius, float height, int segments, MeshData& out) {
  const float half = height * 0.5f;
  const uint32_t first = static_cast<uint32_t>(out.vertices.size());
  for (int j = 0; j <= segments; ++j) {
    const float u = static_cast<float>(j) / static_cast<float>(segments);
    const Vector3 normal = AroundY(kTau * u);
    AddVertex(out, normal * radius + Vector3(0.0f, -half, 0.0f), normal, {u, 0.0f});
    AddVertex(out, normal * radius + Vector3(0.0f, half, 0.0f), normal, {u, 1.0f});
  }
  for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
    // Vertices lie in pairs, bottom then top, so a and a + 1 are one edge of the side and a + 2
    // and a + 3 the next.
    const uint32_t a = first + 2 * j;
    AddQuad(out, a, a + 2, a + 3, a + 1);
  }
  // The discs bring their own rim vertices, as their normals point up and down where those of the
  // side point outwards.
  AddDisc(out, radius, half, 1.0f, segments);
  AddDisc(out, radius, -half, -1.0f, segments);
}

void PrimitiveMeshBuilder::Cone(float radius, float height, int segments, MeshData& out) {
  const float half = height * 0.5f;
  const auto sideNormal = [&](float angle) {
    // Perpendicular to the slope, which goes radius inwards while it rises by height. With radius
    // 3 and height 4 the normal is 0.8 outwards and 0.6 up.
    return glm::normalize(AroundY(angle) * height + Vector3(0.0f, radius, 0.0f));
  };
  const uint32_t first = static_cast<uint32_t>(out.vertices.size());
  for (int j = 0; j <= segments; ++j) {
    const float u = static_cast<float>(j) / static_cast<float>(segments);
    AddVertex(out, AroundY(kTau * u) * radius + Vector3(0.0f, -half, 0.0f), sideNormal(kTau * u),
              {u, 0.0f});
  }
  // One tip per side, so that each side's tip has that side's normal.
  for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
    // The tip takes the angle in the middle of its side: with 4 segments the first has u = 0.125.
    const float u = (static_cast<float>(j) + 0.5f) / static_cast<float>(segments);
    const uint32_t tip = AddVertex(out, {0.0f, half, 0.0f}, sideNormal(kTau * u), {u, 1.0f});
    AddTriangle(out, first + j, first + j + 1, tip);
  }
  AddDisc(out, radius, -half, -1.0f, segments);
}

}  // namespace Engine
