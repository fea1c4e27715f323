#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/GradientAlphaKey.h"
#include "engine/math/GradientColorKey.h"
#include "engine/math/GradientMode.h"

namespace Engine {

// A colour that changes over 0..1, given by colour keys (r, g, b) and alpha keys, each
// list read on its own and kept sorted by time. Times outside 0..1 are clamped into it;
// before the first key and after the last a list holds that key's value. A gradient
// without colour keys is white, one without alpha keys opaque.
//
// Key times must be finite: the setters throw std::invalid_argument otherwise.
class Gradient {
 public:
  Gradient() = default;

  Color Evaluate(float time) const;

  // Replaces both key lists at once.
  void SetKeys(const std::vector<GradientColorKey>& colorKeys,
               const std::vector<GradientAlphaKey>& alphaKeys);
  const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
  void SetColorKeys(const std::vector<GradientColorKey>& colorKeys);
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
  void SetAlphaKeys(const std::vector<GradientAlphaKey>& alphaKeys);

  GradientMode Mode() const { return mode_; }
  void SetMode(GradientMode mode) { mode_ = mode; }

  static void Reflect(ClassBuilder<Gradient>& c);

  bool operator==(const Gradient&) const = default;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
  GradientMode mode_ = GradientMode::Blend;
};

}  // namespace Engine
