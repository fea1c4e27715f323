#include "engine/render/Sprite.h"

#include <cmath>
#include <stdexcept>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

Rect WholeTexture(const Texture2D& texture) {
  return Rect{0.0f, 0.0f, static_cast<float>(texture.Width()),
              static_cast<float>(texture.Height())};
}

}  // namespace

void Sprite::Set(Texture2D& texture, const Rect& rect, float pixelsPerUnit, const Vector2& pivot) {
  const Rect whole = WholeTexture(texture);
  if (!(rect.width > 0.0f) || !(rect.height > 0.0f) || rect.XMin() < 0.0f || rect.YMin() < 0.0f ||
      rect.XMax() > whole.XMax() || rect.YMax() > whole.YMax()) {
    throw std::invalid_argument("Sprite::Set(): the rectangle is not inside the texture");
  }
  if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
    throw std::invalid_argument("Sprite::Set(): pixelsPerUnit must be positive");
  }
  texture_ = Ref<Texture2D>(&texture);
  rect_ = rect;
  pixelsPerUnit_ = pixelsPerUnit;
  pivot_ = pivot;
}

void Sprite::OnEnable() {
  Texture2D* texture = texture_.Get();
  if (!texture) {
    Log::Error("Sprite \"" + Name() + "\": no texture");
    return;
  }
  const Rect given{contentRect_.x, contentRect_.y, contentRect_.z, contentRect_.w};
  const Rect rect = (given.width == 0.0f && given.height == 0.0f) ? WholeTexture(*texture) : given;
  try {
    Set(*texture, rect, pixelsPerUnit_, pivot_);
  } catch (const std::invalid_argument& error) {
    Log::Error("Sprite \"" + Name() + "\": " + error.what());
    Set(*texture, WholeTexture(*texture), 100.0f, pivot_);
  }
}

void Sprite::Reflect(ClassBuilder<Sprite>& c) {
  c.Field("texture", &Sprite::texture_)
      .Field("rect", &Sprite::contentRect_)
      .Field("pixelsPerUnit", &Sprite::pixelsPerUnit_)
      .Field("pivot", &Sprite::pivot_);
}

}  // namespace Engine
