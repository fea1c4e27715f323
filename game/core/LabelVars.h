#pragma once

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

// The potion label's part of the configuration.
struct LabelVars {
  // How fast a bar of the label grows, in bar fractions (0 empty .. 1 full) per second of
  // frame time.
  float fillSpeed = 0.0f;

  static void Reflect(Engine::ClassBuilder<LabelVars>& c);
};
