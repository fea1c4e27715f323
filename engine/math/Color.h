#pragma once

namespace Engine {

// A colour as four floats; components are usually in 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color&) const = default;

  static Color White() { return Color{1, 1, 1, 1}; }
  static Color Black() { return Color{0, 0, 0, 1}; }
  static Color Clear() { return Color{0, 0, 0, 0}; }
};

}  // namespace Engine
