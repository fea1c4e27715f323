/*
 * Validates a texture rectangle, scale and pivot and stores them as a sprite. Content and code
 * share the same two tests: CheckFields reports failures to the read context, while Set throws.
 * OnEnable passes the content's values through Set, which fills rect_.
 */
#include "engine/render/Sprite.h"

#include <cmath>
#include <stdexcept>

#include "engine/content/ClassBuilder.h"
#include "engine/content/ReadContext.h"

namespace Engine {

namespace {

Rect WholeTexture(const Texture2D& texture) {
  return Rect{0.0f, 0.0f, static_cast<float>(texture.Width()),
              static_cast<float>(texture.Height())};
}

// Edges may touch: in a 64 pixel wide texture, x 32 with width 32 ends at 64 and passes, while x
// 33 ends at 65 and fails. A NaN fails its comparison, so it is rejected too.
bool Inside(const Rect& rect, const Rect& whole) {
  return rect.width > 0.0f && rect.height > 0.0f && rect.XMin() >= 0.0f && rect.YMin() >= 0.0f &&
         rect.XMax() <= whole.XMax() && rect.YMax() <= whole.YMax();
}

bool PositiveScale(float pixelsPerUnit) {
  return pixelsPerUnit > 0.0f && std::isfinite(pixelsPerUnit);
}

}  // namespace

void Sprite::Set(Texture2D& texture, const Rect& rect, float pixelsPerUnit, const Vector2& pivot) {
  // Both tests come before the first assignment, which is what leaves the sprite unchanged on a
  // throw.
  if (!Inside(rect, WholeTexture(texture)))
    throw std::invalid_argument("Sprite::Set(): the rectangle is not inside the texture");
  if (!PositiveScale(pixelsPerUnit))
    throw std::invalid_argument("Sprite::Set(): pixelsPerUnit must be positive");
  texture_ = Ref<Texture2D>(&texture);
  rect_ = rect;
  pixelsPerUnit_ = pixelsPerUnit;
  pivot_ = pivot;
}

// Both sizes must be zero to mean the whole texture, whatever x and y are; [0, 0, 16, 0] is
// returned as given and then fails Inside.
Rect Sprite::GivenRect(const Texture2D& texture) const {
  const Rect given{contentRect_.x, contentRect_.y, contentRect_.z, contentRect_.w};
  return (given.width == 0.0f && given.height == 0.0f) ? WholeTexture(texture) : given;
}

void Sprite::CheckFields(ReadContext& context) const {
  const Texture2D* texture = texture_.Get();
  if (!texture) {
    context.ErrorAt("/texture", "a sprite needs a texture");
    return;
  }
  if (!Inside(GivenRect(*texture), WholeTexture(*texture))) {
    context.ErrorAt("/rect", "the rectangle is not inside the texture's " +
                                 std::to_string(texture->Width()) + "x" +
                                 std::to_string(texture->Height()) + " pixels");
  }
  if (!PositiveScale(pixelsPerUnit_)) context.ErrorAt("/pixelsPerUnit", "it must be positive");
}

// Needs texture_ to be set, as it is dereferenced here.
void Sprite::OnEnable() {
  Set(*texture_, GivenRect(*texture_), pixelsPerUnit_, pivot_);
}

void Sprite::Reflect(ClassBuilder<Sprite>& c) {
  c.Field("texture", &Sprite::texture_)
      .Field("rect", &Sprite::contentRect_)
      .Field("pixelsPerUnit", &Sprite::pixelsPerUnit_)
      .Field("pivot", &Sprite::pivot_);
}

}  // namespace Engine
