#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"

namespace Engine {

template <class T>
class ClassBuilder;

// Lays the RectTransform beside it over the screen's safe area (Screen::SafeArea), so that
// what a screen holds stays clear of notches, rounded corners and system bars on every
// screen shape; its anchors, size and position become the fitter's to set. It fits when
// enabled and again in the first Update after the screen's size or safe area changes, before
// the canvas lays the frame out. Elements on a world-space canvas, or on none, are left alone.
class SafeAreaFitter final : public Behaviour {
 public:
  using Super = Behaviour;
  // Fits the element now.
  void Fit();

  static void Reflect(ClassBuilder<SafeAreaFitter>& c);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  // The screen the element was last fitted to.
  int fittedWidth_ = 0;
  int fittedHeight_ = 0;
  Rect fittedArea_;
};

}  // namespace Engine
