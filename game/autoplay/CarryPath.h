#pragma once

#include <array>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

// The way an ingredient is carried across the screen, from where it shows to where it is let
// go, around what it must not touch on the way (the cauldron: an ingredient that touches it
// while held goes in there and then). Straight when the line clears the obstacle's rectangle;
// otherwise out to the obstacle's nearer side, along that side, and across to the end.
class CarryPath {
 public:
  static constexpr int kMaxPoints = 3;

  CarryPath(const Engine::Vector2& from, const Engine::Vector2& to, const Engine::Rect& obstacle);

  // The points to pass through after `from`, the last being `to`.
  int Count() const { return count_; }
  const Engine::Vector2& Point(int index) const { return points_.at(static_cast<size_t>(index)); }
  // The length of the whole path, and of the leg that ends at point `index`, in pixels.
  float Length() const;
  float LegLength(int index) const;

  // Whether the segment from `a` to `b` passes through (or touches) the rectangle.
  static bool Crosses(const Engine::Vector2& a, const Engine::Vector2& b, const Engine::Rect& rect);

 private:
  Engine::Vector2 from_;
  std::array<Engine::Vector2, kMaxPoints> points_{};
  int count_ = 0;
};
