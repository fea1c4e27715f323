/*
 * Tests the meshes built from a shape's description, first directly and then through JSON content.
 * The direct tests share Describe, which starts from the default fields, and ShapeCases, whose
 * hand-worked counts and sizes are compared with what SetPrimitive builds and whose descriptions
 * also check the counts PrimitiveMeshBuilder predicts. Refused descriptions must leave a loaded
 * mesh with the vertices it had. MeshContentTest registers the render types before it parses, and
 * expects failures there as runtime errors rather than invalid arguments.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/PrimitiveMeshBuilder.h"
#include "engine/render/RenderModelTypes.h"
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

PrimitiveDescription Describe(PrimitiveShape shape) {
  PrimitiveDescription d;
  d.shape = shape;
  return d;
}

struct ShapeCase {
  std::string label;
  PrimitiveDescription description;
  int vertices;
  int triangles;
  Vector3 boundsSize;
};

// Segments are multiples of 4 so that columns fall on both the x and z axes and the bounds reach
// the full diameter; with 6, one axis would reach only 0.87 of it. The sphere's even ring count
// puts a row on the equator for the same reason.
std::vector<ShapeCase> ShapeCases() {
  PrimitiveDescription cube = Describe(PrimitiveShape::Cube);
  cube.size = Vector3(1, 2, 3);
  PrimitiveDescription quad = Describe(PrimitiveShape::Quad);
  quad.size = Vector3(4, 2, 0);
  PrimitiveDescription sphere = Describe(PrimitiveShape::Sphere);
  sphere.radius = 2;
  sphere.segments = 8;
  sphere.rings = 4;
  PrimitiveDescription cylinder = Describe(PrimitiveShape::Cylinder);
  cylinder.radius = 1;
  cylinder.height = 3;
  cylinder.segments = 4;
  PrimitiveDescription capsule = Describe(PrimitiveShape::Capsule);
  capsule.radius = 0.5f;
  // The height includes both caps: 3 less two radii of 0.5 leaves a straight part of 2, and the
  // bounds are 3 high.
  capsule.height = 3;
  capsule.segments = 4;
  capsule.rings = 2;
  PrimitiveDescription cone = Describe(PrimitiveShape::Cone);
  cone.radius = 1;
  cone.height = 2;
  cone.segments = 4;
  // Round shapes repeat the seam column. Sphere: 5 rows of 9, 8 pole triangles at each end
  // and 2 x 8 x 2 between. Cylinder: 2 x 5 side vertices and two discs of 1 + 5. Capsule:
  // 6 rows of 5; 4 + 4 pole triangles and 3 bands of 8. Cone: 5 base, 4 tips, disc of 1 + 5.
  return {
      {"cube", cube, 24, 12, Vector3(1, 2, 3)},
      {"quad", quad, 4, 2, Vector3(4, 2, 0)},
      {"sphere", sphere, 45, 48, Vector3(4, 4, 4)},
      {"cylinder", cylinder, 22, 16, Vector3(2, 3, 2)},
      {"capsule", capsule, 30, 32, Vector3(1, 3, 1)},
      {"cone", cone, 15, 8, Vector3(2, 2, 2)},
  };
}

TEST(PrimitiveMeshTest, ShapesHaveTheirCountsBoundsAndSaneGeometry) {
  for (const ShapeCase& shape : ShapeCases()) {
    SCOPED_TRACE(shape.label);
    Mesh mesh;
    mesh.SetPrimitive(shape.description);
    EXPECT_EQ(mesh.VertexCount(), shape.vertices);
    EXPECT_EQ(mesh.TriangleCount(), shape.triangles);
    // These sizes are asserted because the loops below use one index for all three arrays and step
    // through the indices in threes.
    ASSERT_EQ(mesh.Normals().size(), mesh.Vertices().size());
    ASSERT_EQ(mesh.Uvs().size(), mesh.Vertices().size());
    ASSERT_EQ(mesh.Indices().size() % 3, 0u);
    const Bounds& bounds = mesh.GetBounds();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(bounds.Size()[axis], shape.boundsSize[axis], 1e-5f);
      EXPECT_NEAR(bounds.center[axis], 0.0f, 1e-5f);
    }
    for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
      EXPECT_NEAR(glm::length(mesh.Normals()[i]), 1.0f, 1e-5f);
      // Zero has to pass for the quad, which lies in the plane z = 0: its corner (2, 1, 0) dotted
      // with the normal (0, 0, -1) gives 0.
      EXPECT_GE(glm::dot(mesh.Normals()[i], mesh.Vertices()[i]), 0.0f) << "vertex " << i;
      EXPECT_TRUE(mesh.Uvs()[i].x >= 0 && mesh.Uvs()[i].x <= 1 && mesh.Uvs()[i].y >= 0 &&
                  mesh.Uvs()[i].y <= 1);
    }
    for (size_t t = 0; t < mesh.Indices().size(); t += 3) {
      const uint32_t a = mesh.Indices()[t], b = mesh.Indices()[t + 1], c = mesh.Indices()[t + 2];
      // Stops the test before an index out of range is used to read a vertex.
      ASSERT_LT(std::max({a, b, c}), static_cast<uint32_t>(mesh.VertexCount()));
      const Vector3 facing = glm::cross(mesh.Vertices()[b] - mesh.Vertices()[a],
                                        mesh.Vertices()[c] - mesh.Vertices()[a]);
      // No sliver at the poles, and every front face looks out (the shapes are convex and
      // centred, so outwards is where the vertex normals point).
      EXPECT_GT(glm::length(facing), 1e-6f) << "triangle " << t / 3;
      EXPECT_GT(glm::dot(facing, mesh.Normals()[a] + mesh.Normals()[b] + mesh.Normals()[c]), 0.0f)
          << "triangle " << t / 3;
    }
  }
}

// What a mesh will hold is known from its description before it is built, and building it
// holds no more than that: the content's memory budget counts it so.
TEST(PrimitiveMeshTest, CountsAreKnownBeforeBuildingAndTheBuiltMeshHoldsNoMore) {
  std::vector<ShapeCase> shapes = ShapeCases();
  for (PrimitiveShape round : {PrimitiveShape::Sphere, PrimitiveShape::Capsule,
                               PrimitiveShape::Cylinder, PrimitiveShape::Cone}) {
    // The zero counts and empty bounds are not read here; this test uses only the label and the
    // description.
    PrimitiveDescription most = Describe(round);
    most.segments = most.rings = PrimitiveDescription::kMaxDivisions;
    shapes.push_back({"the most divisions", most, 0, 0, Vector3()});
  }
  for (const ShapeCase& shape : shapes) {
    // Four cases share one label, so the shape's number tells them apart.
    SCOPED_TRACE(shape.label + " " + std::to_string(static_cast<int>(shape.description.shape)));
    const PrimitiveMeshBuilder::Counts counts = PrimitiveMeshBuilder::CountsOf(shape.description);
    const MeshData built = PrimitiveMeshBuilder::Build(shape.description);
    EXPECT_EQ(built.vertices.size(), counts.vertices);
    EXPECT_EQ(built.indices.size(), counts.indices);
    // Capacity is summed, not size, because a vector that grew as it was filled can hold more than
    // its elements. The quad comes to 4 x (12 + 12 + 8) bytes of vertices and 6 x 4 of indices,
    // 152 in all.
    EXPECT_EQ(
        built.vertices.capacity() * sizeof(Vector3) + built.normals.capacity() * sizeof(Vector3) +
            built.uvs.capacity() * sizeof(Vector2) + built.indices.capacity() * sizeof(uint32_t),
        counts.Bytes());
  }
}

TEST(PrimitiveMeshTest, RoundNormalsPointAwayFromTheAxisOrCentre) {
  Mesh sphere;
  PrimitiveDescription d = Describe(PrimitiveShape::Sphere);
  sphere.SetPrimitive(d);
  for (size_t i = 0; i < sphere.Vertices().size(); ++i) {
    EXPECT_NEAR(glm::length(sphere.Vertices()[i]), 0.5f, 1e-5f);
    // Two unit vectors have a dot product of 1 only when they point the same way; the tolerance
    // lets them differ by about a quarter of a degree.
    EXPECT_NEAR(glm::dot(sphere.Normals()[i], glm::normalize(sphere.Vertices()[i])), 1.0f, 1e-5f);
  }
  // The quad faces a camera that looks along +z at it.
  Mesh quad;
  quad.SetPrimitive(Describe(PrimitiveShape::Quad));
  for (const Vector3& normal : quad.Normals())
    EXPECT_EQ(normal, Vector3(0, 0, -1));
}

TEST(PrimitiveMeshTest, DescriptionsThatCannotBeBuiltAreRefusedAndLeaveTheMesh) {
  struct BadCase {
    std::string label;
    PrimitiveDescription description;
  };
  std::vector<BadCase> cases;
  // Each case changes one field of a default description, so the refusal can only come from that
  // field.
  const auto add = [&cases](std::string label, PrimitiveShape shape, auto change) {
    PrimitiveDescription d = Describe(shape);
    change(d);
    cases.push_back({std::move(label), d});
  };
  add("flat cube", PrimitiveShape::Cube, [](PrimitiveDescription& d) { d.size.z = 0; });
  // NaN compares false with every number, so a check for sizes of zero or less would not catch it.
  add("nan quad", PrimitiveShape::Quad, [](PrimitiveDescription& d) { d.size.x = std::nanf(""); });
  add("negative radius", PrimitiveShape::Sphere, [](PrimitiveDescription& d) { d.radius = -1; });
  add("two segments", PrimitiveShape::Cylinder, [](PrimitiveDescription& d) { d.segments = 2; });
  add("too many segments", PrimitiveShape::Cone,
      [](PrimitiveDescription& d) { d.segments = 100000; });
  add("one ring", PrimitiveShape::Sphere, [](PrimitiveDescription& d) { d.rings = 1; });
  // The default radius is 0.5, so the two caps alone need a height of 1.
  add("short capsule", PrimitiveShape::Capsule, [](PrimitiveDescription& d) { d.height = 0.5f; });
  add("zero height", PrimitiveShape::Cone, [](PrimitiveDescription& d) { d.height = 0; });
  Mesh mesh;
  // The quad's 4 vertices are the mark that a refused description replaced or cleared nothing; the
  // one mesh goes through all the cases.
  mesh.SetPrimitive(Describe(PrimitiveShape::Quad));
  for (const BadCase& bad : cases) {
    SCOPED_TRACE(bad.label);
    EXPECT_FALSE(bad.description.Problem().empty());
    EXPECT_THROW(mesh.SetPrimitive(bad.description), std::invalid_argument);
    EXPECT_EQ(mesh.VertexCount(), 4);
  }
}

class MeshContentTest : public Testing::TestWorld {
 protected:
  MeshContentTest() { RegisterRenderModelTypes(); }
};

TEST_F(MeshContentTest, ContentBuildsTheShapeItDescribes) {
  const auto& mesh = dynamic_cast<const Mesh&>(AssetFromJson(
      R"({"type": "Mesh", "name": "Flask", "primitive": {"shape": "Cylinder", "radius": 0.4, "height": 1, "segments": 6}})"));
  EXPECT_EQ(mesh.Description().shape, PrimitiveShape::Cylinder);
  // Six segments repeat the seam, giving two side rows of 7, and each disc has a centre and 7 rim
  // vertices: 14 + 16 = 30.
  EXPECT_EQ(mesh.VertexCount(), 2 * 7 + 2 * 8);
  EXPECT_NEAR(mesh.GetBounds().Size().y, 1.0f, 1e-6f);
}

TEST_F(MeshContentTest, BadContentIsAProblem) {
  EXPECT_THROW(AssetFromJson(R"({"type": "Mesh", "name": "A", "primitive": {"shape": "Torus"}})"),
               std::runtime_error);
  // Caught by hand because the whole message is compared: the file, the path of the field within
  // it and the allowed range.
  try {
    AssetFromJson(
        R"({"type": "Mesh", "name": "B", "primitive": {"shape": "Sphere", "segments": 1}})");
    FAIL() << "the mesh was accepted";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()),
              "content problems:\n  test.json: /primitive: segments must be from 3 to 256");
  }
}

}  // namespace
}  // namespace Engine
