/*
 * Reads and changes the ScreenSize of whichever world is current. Setters check their input before
 * storing it, so a refused call leaves the old values. The safe area is stored uncut and fitted to
 * the screen at each read.
 */
#include "engine/core/Screen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/World.h"

namespace Engine {

int Screen::Width() {
  return World::Current().GetScreen().width;
}
int Screen::Height() {
  return World::Current().GetScreen().height;
}

void Screen::SetSize(int w, int h) {
  if (w < 1 || h < 1) throw std::invalid_argument("Screen::SetSize(): sizes must be >= 1");
  World::Current().GetScreen() = ScreenSize{w, h, std::nullopt};
}

Rect Screen::SafeArea() {
  const ScreenSize& screen = World::Current().GetScreen();
  const auto width = static_cast<float>(screen.width);
  const auto height = static_cast<float>(screen.height);
  if (!screen.safeArea) return Rect{0.0f, 0.0f, width, height};
  const Rect& area = *screen.safeArea;
  // The far edges are clamped from the near ones, so no size turns negative: on a screen 540 wide,
  // an area from 600 to 700 gives 540 for both edges and a width of 0.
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
  World::Current().GetScreen().safeArea = pixels;
}

}  // namespace Engine
