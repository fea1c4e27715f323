/*
 * Checks the draw list that RenderService builds on each step: which renderers get in, what their
 * items hold, and how items kept from one frame to the next follow later changes. The tests put
 * boxes into a test world, step it, and compare LastFrame() with the live renderers, or let a
 * recording backend take the frame. They reach the service before their first step. All boxes
 * share one mesh and one material unless a test gives them others.
 */
#include "engine/render/RenderService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModelTypes.h"
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

// Remembers what it was given each frame.
class RecordingBackend : public RenderBackend {
 public:
  // Copies the pointers and the line count instead of keeping the frame, because the service
  // writes later frames into the same list. A frame without debug lines may carry a null pointer,
  // which counts as zero lines.
  void Draw(const DrawList& frame) override {
    ++frames;
    renderers.clear();
    for (const DrawItem& item : frame.items)
      renderers.push_back(item.renderer);
    lines = frame.debugLines ? frame.debugLines->size() : 0;
  }
  int frames = 0;
  std::vector<const Renderer*> renderers;
  size_t lines = 0;
};

class RenderServiceTest : public Testing::TestWorld {
 protected:
  RenderServiceTest() {
    // Registration has to come first: the assets below are found by their type name in the JSON.
    RegisterRenderModelTypes();
    // A cast to a reference throws when the loader made another type, so a test never starts with
    // a null mesh or material.
    mesh_ = &dynamic_cast<Mesh&>(AssetFromJson(R"({"type": "Mesh", "name": "Box"})"));
    material_ = &dynamic_cast<Material&>(AssetFromJson(R"({"type": "Material", "name": "Wood"})"));
  }

  // Sets the shared material, so no box has a copy of its own until a test calls GetMaterial() on
  // it.
  MeshRenderer& Box(const std::string& name, SceneObject* parent = nullptr) {
    MeshRenderer& renderer = Create(name, parent).AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh_);
    renderer.SetSharedMaterial(material_);
    return renderer;
  }

  RenderService& Service() { return world.Service<RenderService>(); }
  // The renderers of the last frame, sorted: the service lists them in no particular order.
  std::vector<const Renderer*> Drawn() {
    std::vector<const Renderer*> drawn;
    for (const DrawItem& item : Service().LastFrame().items)
      drawn.push_back(item.renderer);
    std::sort(drawn.begin(), drawn.end());
    return drawn;
  }
  // Every item of the last frame holds what its renderer draws now: the kept ones too.
  void ExpectItemsCurrent() {
    // An empty list would pass this loop, so the kept-item test also checks the number of items
    // after its change.
    for (const DrawItem& item : Service().LastFrame().items) {
      SCOPED_TRACE(item.renderer->Name());
      EXPECT_EQ(item.mesh, item.renderer->DrawnMesh());
      EXPECT_EQ(item.material, item.renderer->MaterialForDrawing());
      EXPECT_EQ(item.localToWorld, item.renderer->GetTransform().LocalToWorldMatrix());
    }
  }
  // Puts an expected list into the same address order as Drawn(). The comparison then ignores
  // order but still notices a renderer that is listed twice.
  static std::vector<const Renderer*> Sorted(std::vector<const Renderer*> renderers) {
    std::sort(renderers.begin(), renderers.end());
    return renderers;
  }

  Mesh* mesh_ = nullptr;
  Material* material_ = nullptr;
};

TEST_F(RenderServiceTest, DrawsOnlyEnabledRenderersOnActiveObjects) {
  MeshRenderer& shown = Box("Shown");
  MeshRenderer& off = Box("Off");
  off.SetEnabled(false);
  SceneObject& shelf = Create("Shelf");
  MeshRenderer& onShelf = Box("OnShelf", &shelf);
  MeshRenderer& last = Box("Last");
  Service();
  Step();
  EXPECT_EQ(Drawn(), Sorted({&shown, &onShelf, &last}));

  // OnShelf stays enabled itself and drops out only because its parent is inactive, while Off
  // comes in by being enabled after the first frame.
  shelf.SetActive(false);
  off.SetEnabled(true);
  Step();
  EXPECT_EQ(Drawn(), Sorted({&shown, &off, &last}));

  Object::Destroy(last.GetSceneObject());
  // Destroy gets two steps to take effect; only the frame after the second one is checked.
  Step();
  Step();
  EXPECT_EQ(Drawn(), Sorted({&shown, &off}));
}

TEST_F(RenderServiceTest, ItemsCarryMeshMaterialAndWorldMatrix) {
  SceneObject& parent = Create("Parent");
  parent.GetTransform().SetPosition(Vector3(1, 0, 0));
  MeshRenderer& child = Box("Child", &parent);
  child.GetTransform().SetLocalPosition(Vector3(0, 2, 0));
  // GetMaterial() gives the box its own copy, so the item has to carry what MaterialForDrawing()
  // returns and not material_.
  child.GetMaterial().SetFloat("_Fullness", 0.5f);
  Service();
  Step();
  ASSERT_EQ(Service().LastFrame().items.size(), 1u);
  const DrawItem& item = Service().LastFrame().items[0];
  EXPECT_EQ(item.mesh, mesh_);
  EXPECT_EQ(item.material, child.MaterialForDrawing());
  EXPECT_EQ(item.material->GetFloat("_Fullness"), 0.5f);
  // Column 3 of the matrix is the translation: the parent's (1, 0, 0) plus the local (0, 2, 0) is
  // (1, 2, 0).
  EXPECT_EQ(Vector3(item.localToWorld[3]), Vector3(1, 2, 0));
}

// The boxes of a kept-item case: A and B on a shelf, C and D at the top, D drawing a mesh of
// its own that the world does not own.
struct Boxes {
  SceneObject& shelf;
  MeshRenderer& a;
  MeshRenderer& b;
  MeshRenderer& c;
  MeshRenderer& d;
};

// The change runs between two steps, so it meets items that the first step has already written.
// The last field is the item count expected afterwards, starting from four boxes.
struct KeptItemCase {
  const char* description;
  std::function<void(Boxes&)> change;
  size_t drawn;
};

TEST_F(RenderServiceTest, KeptItemsAreWrittenAgainWhenWhatTheyHoldChanges) {
  Mesh& otherMesh = dynamic_cast<Mesh&>(AssetFromJson(R"({"type": "Mesh", "name": "Ball"})"));
  Material& otherMaterial =
      dynamic_cast<Material&>(AssetFromJson(R"({"type": "Material", "name": "Tin"})"));
  // Lives outside the cases because the last one captures it by reference and frees it while D
  // still draws it.
  std::unique_ptr<Mesh> looseMesh;
  const std::vector<KeptItemCase> cases = {
      {"a box moves",
       [](Boxes& x) {
         x.c.GetTransform().SetLocalPosition({0, 3, 0});
       },
       4},
      {"the shelf turns",
       [](Boxes& x) {
         // Only the shelf is touched, yet the world matrices of A and B change with it.
         x.shelf.GetTransform().SetLocalEulerAngles({0, 90, 0});
       },
       4},
      {"a box goes onto the shelf, keeping its local pose",
       [](Boxes& x) { x.c.GetTransform().SetParent(&x.shelf.GetTransform(), false); }, 4},
      {"a box gets another mesh", [&](Boxes& x) { x.a.SetMesh(&otherMesh); }, 4},
      {"a box gets another material", [&](Boxes& x) { x.b.SetSharedMaterial(&otherMaterial); }, 4},
      {"a box takes its own copy of its material",
       [](Boxes& x) { x.b.GetMaterial().SetColor(Color::Black()); }, 4},
      {"a box moves, then the one before it leaves and it takes that place",
       [](Boxes& x) {
         // D's change is still waiting when C leaves, so it has to follow D's item to its new
         // place in the list.
         x.d.GetTransform().SetLocalPosition({0, 3, 0});
         x.c.SetEnabled(false);
       },
       3},
      {"a box leaves while it is to be written again",
       [](Boxes& x) {
         // A leaves with a change still waiting. That change must not end up in an item that took
         // A's place, and B's own change must still arrive.
         x.a.GetTransform().SetLocalPosition({0, 3, 0});
         x.a.SetEnabled(false);
         x.b.GetTransform().SetLocalPosition({0, 4, 0});
       },
       3},
      {"a box comes back after moving while it was away",
       [](Boxes& x) {
         // A is not drawn when it moves, so the item it gets on its return must hold the matrix
         // from after the move.
         x.a.SetEnabled(false);
         x.a.GetTransform().SetLocalPosition({0, 3, 0});
         x.a.SetEnabled(true);
       },
       4},
      {"a new box joins", [this](Boxes& x) { Box("E", &x.shelf); }, 5},
      {"the mesh a box draws is freed", [&](Boxes&) { looseMesh.reset(); }, 4},
  };
  Service();
  for (const KeptItemCase& c : cases) {
    SCOPED_TRACE(c.description);
    SceneObject& shelf = Create("Shelf");
    shelf.GetTransform().SetLocalPosition({1, 0, 0});
    Boxes boxes{shelf, Box("A", &shelf), Box("B", &shelf), Box("C"), Box("D")};
    // Each case starts with a fresh mesh, since a case may have freed the last one. The previous D
    // was destroyed at the end of its pass, so nothing draws the old mesh when it is replaced
    // here.
    looseMesh = std::make_unique<Mesh>();
    boxes.d.SetMesh(looseMesh.get());
    Step();
    ExpectItemsCurrent();

    c.change(boxes);
    Step();

    EXPECT_EQ(Service().LastFrame().items.size(), c.drawn);
    ExpectItemsCurrent();
    // C may be on the shelf by now, and go with it.
    for (const Ref<SceneObject>& top :
         {Ref(shelf), Ref(boxes.c.GetSceneObject()), Ref(boxes.d.GetSceneObject())}) {
      // The Refs are all taken before the first object goes, and Get() returns null for one that
      // has gone with its parent, so nothing is destroyed twice. Box E of the joining case goes
      // with the shelf too.
      if (SceneObject* object = top.Get()) Object::DestroyNow(*object);
    }
  }
}

TEST_F(RenderServiceTest, FrameHasTheMainCameraViewAndTheDebugLines) {
  Service();
  Step();
  EXPECT_EQ(Service().LastFrame().camera, nullptr);
  Camera& camera = Create("Camera").AddComponent<Camera>();
  camera.GetTransform().SetPosition(Vector3(0, 1, -5));
  Debug::DrawLine(Vector3(0), Vector3(1, 0, 0), Color::White());
  Step();
  // This is a reference to the service's own list, so the last check of the test sees the frame
  // after the next step.
  const DrawList& frame = Service().LastFrame();
  EXPECT_EQ(frame.camera, &camera);
  EXPECT_EQ(frame.view, camera.WorldToCameraMatrix());
  EXPECT_EQ(frame.projection, camera.ProjectionMatrix());
  ASSERT_NE(frame.debugLines, nullptr);
  EXPECT_EQ(frame.debugLines->size(), 1u);
  Step();
  EXPECT_EQ(frame.debugLines->size(), 0u);  // a single-frame line is gone the next frame
}

TEST_F(RenderServiceTest, TheBackendGetsOneFramePerStep) {
  RecordingBackend backend;
  MeshRenderer& box = Box("Box");
  Service().SetBackend(&backend);
  Debug::DrawLine(Vector3(0), Vector3(1, 0, 0), Color::White());
  Step();
  EXPECT_EQ(backend.frames, 1);
  EXPECT_EQ(backend.lines, 1u);
  Step(2);
  EXPECT_EQ(backend.frames, 3);
  EXPECT_EQ(backend.lines, 0u);
  // The recorder clears its list in each Draw, so a single entry after three frames means one item
  // per frame.
  EXPECT_EQ(backend.renderers, (std::vector<const Renderer*>{&box}));
  // With null the service falls back to a NullBackend, which has seen only the one step that
  // follows. It also lets go of the local recorder before that goes out of scope.
  Service().SetBackend(nullptr);
  Step();
  EXPECT_EQ(backend.frames, 3);
  EXPECT_EQ(dynamic_cast<NullBackend&>(Service().Backend()).Frames(), 1);
}

TEST_F(RenderServiceTest, SteadyFramesReuseTheDrawListStorage) {
  for (int i = 0; i < 20; ++i)
    Box("Box" + std::to_string(i));
  Service();
  Step();
  // The boxes do not change, so an equal data pointer and capacity after five more steps show that
  // the vector was refilled without a new allocation.
  const DrawItem* storage = Service().LastFrame().items.data();
  const size_t capacity = Service().LastFrame().items.capacity();
  Step(5);
  EXPECT_EQ(Service().LastFrame().items.data(), storage);
  EXPECT_EQ(Service().LastFrame().items.capacity(), capacity);
  EXPECT_EQ(Service().LastFrame().items.size(), 20u);
}

}  // namespace
}  // namespace Engine
