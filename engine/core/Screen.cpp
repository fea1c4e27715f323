/*
 * Reads and writes the screen size and safe area held by the current world, which is looked up on
 * each call. Both setters check their input before touching that state, so a refused call leaves
 * the old values.
 */
#include "engine/core/Screen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/World.h"

namespace Engine {

namespace {
ScreenSize& ScreenNow() {
  return World::Current().GetScreen();
}
}  // namespace

int Screen::Width() {
  return ScreenNow().width;
}
int Screen::Height() {
  return ScreenNow().height;
}

void Screen::SetSize(int w, int h) {
  if (w < 1 || h < 1) throw std::invalid_argument("Screen::SetSize(): sizes must be >= 1");
  ScreenNow() = ScreenSize{w, h, std::nullopt};
}

Rect Screen::SafeArea() {
  const ScreenSize& screen = ScreenNow();
  const auto width = static_cast<float>(screen.width);
  const auto height = static_cast<float>(screen.height);
  if (!screen.safeArea) return Rect{0.0f, 0.0f, width, height};
  const Rect& area = *screen.safeArea;
  // The far edges are clamped from xmin and ymin up, so the result never has a negative size. On a
  // 540 wide screen, an area from x 600 to 700 gets both edges at 540 and a width of 0.
  const float xmin = std::clamp(area.XMin(), 0.0f, width);
  const float ymin = std::clamp(area.YMin(), 0.0f, height);
  return Rect::MinMaxRect(xmin, ymin, std::clamp(area.XMax(), xmin, width),
                          std::clamp(area.YMax(), ymin, height));
}

void Screen::SetSafeArea(const Rect& pixels) {
  const bool finite = std::isfinite(pixels.x) && std::isfinite(pixels.y) &&
                      std::isfinite(pixels.XMax()) && std::isfinite(pixels.YMax());
  if (!finite || !(pixels.width >= 0.0f) || !(pixels.height >= 0.0f))
    throw std::invalid_argument("Screen::SetSafeArea(): the rect must be finite, of sizes >= 0");
  ScreenNow().safeArea = pixels;
}

}  // namespace Engine
