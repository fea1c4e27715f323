#pragma once

namespace Engine {

template <class T>
class ClassBuilder;

// What a virtual camera hands the real camera besides its pose: the vertical field of view
// in degrees and the near and far clip planes in world units.
struct LensSettings {
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  bool operator==(const LensSettings&) const = default;

  static void Reflect(ClassBuilder<LensSettings>& c);
};

}  // namespace Engine
