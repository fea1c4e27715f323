#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModelTypes.h"
#include "engine/gl/GlBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTypes.h"
#include "testkit/AllocationCounter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRenderers = 200;
constexpr int kMaterials = 10;
constexpr int kImages = 50;
constexpr int kTexts = 10;
constexpr int kWorldImages = 10;
constexpr int kWorldTexts = 2;
constexpr int kButtons = 1200;
constexpr int kButtonColumns = 40;

Engine::GameWindow::Options Offscreen() {
  Engine::GameWindow::Options options;
  options.shown = false;  // 540 x 960, software GL without a display
  options.framesPerSecond = 0;
  return options;
}

template <class T>
T& AddAsset(Engine::World& world, std::unique_ptr<T> asset, const std::string& name) {
  asset->SetName(name);
  return static_cast<T&>(world.AddAsset(std::move(asset)));
}

enum class Scene { Empty, ScreenCanvas, WorldCanvasToo, ManyButtons };

// Elements on a canvas on a grid of 160 x 160 canvas units, from `from`: images, then texts.
void AddElements(Engine::World& world, Engine::SceneObject& canvasObject, int images, int texts,
                 const Engine::Vector2& from) {
  for (int i = 0; i < images + texts; ++i) {
    Engine::SceneObject& element = world.CreateSceneObject("Element", &canvasObject.GetTransform());
    auto& rect = element.AddComponent<Engine::RectTransform>();
    rect.SetAnchoredPosition(
        from + Engine::Vector2{static_cast<float>(i % 6) * 160, static_cast<float>(i / 6) * 160});
    rect.SetSizeDelta({140, 120});
    if (i < images) {
      element.AddComponent<Engine::Image>().SetColor(Engine::Color{1, 0.6f, 0.2f, 0.8f});
    } else {
      auto& text = element.AddComponent<Engine::TextField>();
      text.SetText("Potion " + std::to_string(i));
      text.SetFontSize(40);
    }
  }
}

// A label among the shapes, turned towards the camera: 10 images and 2 texts.
void AddWorldCanvas(Engine::World& world) {
  Engine::SceneObject& canvasObject = world.CreateSceneObject("Label");
  canvasObject.GetTransform().SetPositionAndRotation({1, -2, -1}, Engine::Euler({0, 20, 0}));
  auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
  canvas.SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
  canvas.SetUnitsPerPixel(0.005f);
  canvasObject.GetComponent<Engine::RectTransform>()->SetSizeDelta({960, 320});
  AddElements(world, canvasObject, kWorldImages, kWorldTexts, {-400, -80});
}

// Buttons a few pixels wide, each with its image, on a grid from the canvas's lower left:
// so many elements that the UI pass's own work shows over the pixels it fills.
void AddButtons(Engine::World& world, Engine::SceneObject& canvasObject) {
  for (int i = 0; i < kButtons; ++i) {
    Engine::SceneObject& element = world.CreateSceneObject("Button", &canvasObject.GetTransform());
    auto& rect = element.AddComponent<Engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetAnchoredPosition({static_cast<float>(i % kButtonColumns) * 26 + 20,
                              static_cast<float>(i / kButtonColumns) * 26 + 20});
    rect.SetSizeDelta({12, 12});
    element.AddComponent<Engine::Image>().SetColor(Engine::Color{0.3f, 0.8f, 0.4f, 1});
    element.AddComponent<Engine::Button>();
  }
}

// 200 mesh renderers of two shapes and ten materials on a grid in front of the camera, and a
// canvas of 50 images and 10 texts over them (and maybe a world-space canvas among them);
// or only a canvas of many small buttons.
void BuildScene(Engine::World& world, Scene scene) {
  Engine::SceneObject& cameraObject = world.CreateSceneObject("Camera");
  cameraObject.GetTransform().SetPosition({0, 0, -12});
  auto& camera = cameraObject.AddComponent<Engine::Camera>();
  if (scene == Scene::ManyButtons) {
    Engine::SceneObject& canvasObject = world.CreateSceneObject("Canvas");
    canvasObject.AddComponent<Engine::Canvas>().SetWorldCamera(&camera);
    AddButtons(world, canvasObject);
    return;
  }
  Engine::Mesh* meshes[2];
  for (int i = 0; i < 2; ++i) {
    Engine::PrimitiveDescription shape;
    shape.shape = i == 0 ? Engine::PrimitiveShape::Cube : Engine::PrimitiveShape::Sphere;
    meshes[i] = &AddAsset(world, std::make_unique<Engine::Mesh>(), "Mesh" + std::to_string(i));
    meshes[i]->SetPrimitive(shape);
  }
  Engine::Material* materials[kMaterials];
  for (int i = 0; i < kMaterials; ++i) {
    materials[i] =
        &AddAsset(world, std::make_unique<Engine::Material>(), "Material" + std::to_string(i));
    materials[i]->SetColor(Engine::Color{0.1f * static_cast<float>(i), 0.5f, 0.8f, 1});
  }
  for (int i = 0; i < kRenderers; ++i) {
    Engine::SceneObject& object = world.CreateSceneObject("Shape");
    object.GetTransform().SetPosition(
        {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) * 0.8f - 8.0f, 0});
    object.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(meshes[i % 2]);
    renderer.SetSharedMaterial(materials[i % kMaterials]);
  }
  Engine::SceneObject& canvasObject = world.CreateSceneObject("Canvas");
  canvasObject.AddComponent<Engine::Canvas>().SetWorldCamera(&camera);
  AddElements(world, canvasObject, kImages, kTexts, {-400, -700});
  if (scene == Scene::WorldCanvasToo) AddWorldCanvas(world);
}

// One frame as the window loop runs it: step (gather and draw), blit, and wait for the GPU.
// The step's own time (our side: updates, layout, and handing the draws to GL) is step_ms.
// With an empty scene the frame only clears and blits, the floor every frame pays. Counters: draw
// calls and GPU state changes per frame, UI elements whose components the UI pass looked up
// again and looks among an object's components by the canvases' walks in layout, hit tests
// and drawing, per frame (none of either in a steady frame), and heap allocations per frame made by the step (our
// engine and backend) and by the blit and wait (inside the GL driver: Mesa's software rasteriser
// queues its work on the heap).
void Frame(benchmark::State& state, Scene scene) {
  Engine::RegisterEngineTypes();
  Engine::RegisterRenderModelTypes();
  Engine::RegisterUiTypes();
  Engine::World world;
  Engine::GameWindow window(world, Offscreen());
  if (scene != Scene::Empty) BuildScene(world, scene);
  for (int i = 0; i < 3; ++i)
    world.Step(kFrame);
  const auto lookups = [&world] {
    const Engine::UiInput* input = world.FindService<Engine::UiInput>();
    return input ? input->ComponentLookups() : 0;
  };
  const long long lookupsBefore = lookups();
  long long ours = 0, driver = 0;
  std::chrono::steady_clock::duration stepping{};
  for (auto _ : state) {
    const long long start = Bench::AllocationCount();
    const auto began = std::chrono::steady_clock::now();
    world.Step(kFrame);
    stepping += std::chrono::steady_clock::now() - began;
    const long long stepped = Bench::AllocationCount();
    window.Present();
    window.Backend().Finish();
    ours += stepped - start;
    driver += Bench::AllocationCount() - stepped;
  }
  const Engine::RenderStats& stats = window.Backend().LastStats();
  const auto frames = static_cast<double>(state.iterations());
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["state_changes"] = stats.stateChanges;
  state.counters["ui_element_reads"] = stats.uiElementReads;
  state.counters["ui_component_lookups"] =
      static_cast<double>(lookups() - lookupsBefore) / frames;
  state.counters["step_ms"] =
      std::chrono::duration<double, std::milli>(stepping).count() / frames;
  state.counters["allocs_step"] = static_cast<double>(ours) / frames;
  state.counters["allocs_driver"] = static_cast<double>(driver) / frames;
}

void ClearAndBlit(benchmark::State& state) {
  Frame(state, Scene::Empty);
}
void Scene200Meshes50Images10Texts(benchmark::State& state) {
  Frame(state, Scene::ScreenCanvas);
}
void Scene200Meshes50Images10TextsAndAWorldCanvas(benchmark::State& state) {
  Frame(state, Scene::WorldCanvasToo);
}
void Canvas1200SmallButtons(benchmark::State& state) {
  Frame(state, Scene::ManyButtons);
}
BENCHMARK(ClearAndBlit)->Unit(benchmark::kMillisecond);
BENCHMARK(Scene200Meshes50Images10Texts)->Unit(benchmark::kMillisecond);
BENCHMARK(Scene200Meshes50Images10TextsAndAWorldCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(Canvas1200SmallButtons)->Unit(benchmark::kMillisecond);

}  // namespace
