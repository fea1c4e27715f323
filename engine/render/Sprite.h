#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

namespace Engine {

template <class T>
class ClassBuilder;

// A rectangle of a texture, in pixels from its bottom left, shown `pixelsPerUnit` pixels to
// a world unit around its pivot (0..1 across the rectangle). Content gives the texture, and
// optionally the rectangle ([x, y, width, height]; the whole texture when its size is zero), the
// pixels per unit (100) and the pivot (the centre). A missing texture, a rectangle outside it or a
// scale that is not positive is a content problem.
class Sprite : public Asset {
 public:
  using Super = Asset;
  void CheckFields(ReadContext& context) const override;
  void OnEnable() override;

  Texture2D* Texture() const { return texture_.Get(); }
  const Engine::Rect& GetRect() const { return rect_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  Vector2 Pivot() const { return pivot_; }
  // The rectangle's size in world units.
  Vector2 WorldSize() const { return rect_.Size() / pixelsPerUnit_; }

  // Sets every part at once; std::invalid_argument (and the sprite unchanged) for a
  // missing texture, a rectangle outside it or a scale that is not positive.
  void Set(Texture2D& texture, const Engine::Rect& rect, float pixelsPerUnit, const Vector2& pivot);

  static void Reflect(ClassBuilder<Sprite>& c);

 private:
  // The content's rectangle, or the whole texture when its size is zero.
  Engine::Rect GivenRect(const Texture2D& texture) const;

  Ref<Texture2D> texture_;
  Vector4 contentRect_{0.0f, 0.0f, 0.0f, 0.0f};  // [x, y, width, height] as content gives it
  Engine::Rect rect_;
  float pixelsPerUnit_ = 100.0f;
  Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace Engine
