#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

namespace Testing {

// A world drawn by the GL backend into a small offscreen window (no display needed), with a
// camera at the origin looking along +z. Pixels are read back after Draw, with the origin at
// the bottom left like Input's. With POTION_SCREENSHOT_DIR set, each test leaves its last
// frame there as TestName.png, to look at.
class GlFixture : public TestWorld {
 public:
  static constexpr int kWidth = 90;
  static constexpr int kHeight = 160;

 protected:
  GlFixture();
  ~GlFixture() override;

  // A material asset from the JSON fields after "type" and "name" ("shader": "unlit", ...).
  Engine::Material& MaterialAsset(const std::string& name, const std::string& fields);
  // A mesh asset of a primitive shape ("Cube", "Sphere", "Quad").
  Engine::Mesh& MeshAsset(const std::string& shape);
  Engine::MeshRenderer& Shape(const std::string& shape, Engine::Material& material,
                              const Engine::Vector3& position);

  // Draws from now on into a new window of `samples` per pixel (the fixture's has four).
  void Reopen(int samples);
  // Steps the frames and reads the last one back.
  void Draw(int frames = 1);
  Engine::Color Pixel(int x, int y) const;
  Engine::Color PixelAt(const Engine::Vector3& world) const;
  bool IsBackground(const Engine::Color& color) const;
  // Pixels in the rectangle [x0, x1) x [y0, y1) that are not the background.
  int DrawnPixels(int x0, int y0, int x1, int y1) const;
  const std::vector<uint8_t>& Pixels() const { return pixels_; }

  std::unique_ptr<Engine::GameWindow> window;
  Engine::Camera* camera = nullptr;

 private:
  std::vector<uint8_t> pixels_;  // rows from the top
  int width_ = 0;
  int height_ = 0;
};

// Whether two colours are within `tolerance` on every channel.
bool Near(const Engine::Color& a, const Engine::Color& b, float tolerance = 0.02f);

}  // namespace Testing
