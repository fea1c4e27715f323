/*
 * Gives a test a window that is not shown, a camera and short ways to place shapes, then lets it
 * examine the drawn picture. Draw() steps the world and copies the result into pixels_, width_ and
 * height_; Pixel(), PixelAt() and DrawnPixels() read that copy, so they need a Draw() first and do
 * not see later changes to the scene. The destructor can save the last picture as a PNG.
 */
#include "tests/engine/gl/GlFixture.h"

#include <cmath>
#include <cstdlib>

#include "engine/render/RenderModelTypes.h"
#include "engine/gl/GlBackend.h"
#include "engine/gl/GlBackendOptions.h"
#include "engine/gl/PngWriter.h"
#include "engine/ui/UiTypes.h"

namespace Testing {

namespace {

Engine::GameWindow::Options Offscreen(int samples = Engine::GameWindow::Options().samples) {
  Engine::GameWindow::Options options;
  options.samples = samples;
  options.width = GlFixture::kWidth;
  options.height = GlFixture::kHeight;
  options.shown = false;
  options.framesPerSecond = 0;
  return options;
}

}  // namespace

// Each channel, alpha included, is held to the tolerance separately; a difference of exactly the
// tolerance still passes.
bool Near(const Engine::Color& a, const Engine::Color& b, float tolerance) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

GlFixture::GlFixture() {
  Engine::RegisterRenderModelTypes();
  Engine::RegisterUiTypes();
  window = std::make_unique<Engine::GameWindow>(world, Offscreen());
  camera = &Create("Camera").AddComponent<Engine::Camera>();
}

void GlFixture::Reopen(int samples) {
  // Closes the old window first; assignment alone would build the new one while the old still
  // existed.
  window.reset();
  window = std::make_unique<Engine::GameWindow>(world, Offscreen(samples));
}

GlFixture::~GlFixture() {
  const char* folder = std::getenv("POTION_SCREENSHOT_DIR");
  // Saving is opt-in through the environment, and a test that never drew has nothing to save.
  if (!folder || pixels_.empty()) return;
  // Not null here: the fixture is destroyed while its test is still the current one.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  Engine::PngWriter::Write(
      std::string(folder) + "/" + test->test_suite_name() + "." + test->name() + ".png", width_,
      height_, pixels_);
}

// The fields are bare JSON members without braces, such as "shader": "lit", and must not be empty
// because a comma precedes them.
Engine::Material& GlFixture::MaterialAsset(const std::string& name, const std::string& fields) {
  return dynamic_cast<Engine::Material&>(
      AssetFromJson(R"({"type": "Material", "name": ")" + name + "\", " + fields + "}"));
}

Engine::Mesh& GlFixture::MeshAsset(const std::string& shape) {
  // The mesh is named after its shape, so a second "Cube" shares the first one's mesh, as drawing
  // copies in one call requires.
  if (auto* existing = dynamic_cast<Engine::Mesh*>(world.FindAsset(shape))) return *existing;
  return dynamic_cast<Engine::Mesh&>(AssetFromJson(
      R"({"type": "Mesh", "name": ")" + shape + R"(", "primitive": {"shape": ")" + shape + "\"}}"));
}

Engine::MeshRenderer& GlFixture::Shape(const std::string& shape, Engine::Material& material,
                                       const Engine::Vector3& position) {
  Engine::SceneObject& object = Create(shape);
  object.GetTransform().SetPosition(position);
  auto& renderer = object.AddComponent<Engine::MeshRenderer>();
  renderer.SetMesh(&MeshAsset(shape));
  renderer.SetSharedMaterial(&material);
  return renderer;
}

void GlFixture::Draw(int frames) {
  Step(frames);
  // Only the picture after the last of the frames is kept.
  window->Backend().ReadPixels(pixels_, width_, height_);
}

Engine::Color GlFixture::Pixel(int x, int y) const {
  // Row y = 0 is the last one stored, at four bytes a pixel: in a picture 4 wide and 3 high, (1,
  // 0) starts at (2 * 4 + 1) * 4 = 36.
  const size_t at = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
  return {pixels_[at] / 255.0f, pixels_[at + 1] / 255.0f, pixels_[at + 2] / 255.0f,
          pixels_[at + 3] / 255.0f};
}

Engine::Color GlFixture::PixelAt(const Engine::Vector3& world) const {
  const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
  // The cast drops the fraction, so 100.7 falls in pixel 100. The point must project inside the
  // picture.
  return Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

bool GlFixture::IsBackground(const Engine::Color& color) const {
  return Near(color, Engine::GlBackendOptions().background, 0.01f);
}

// The far edges x1 and y1 are left out and the rest is clipped to the picture: x from -3 to 2
// counts columns 0 and 1. An empty or reversed range gives 0.
int GlFixture::DrawnPixels(int x0, int y0, int x1, int y1) const {
  int drawn = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x)
      drawn += IsBackground(Pixel(x, y)) ? 0 : 1;
  }
  return drawn;
}

}  // namespace Testing
