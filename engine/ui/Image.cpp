#include "engine/ui/Image.h"

#include "engine/content/ClassBuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

int Image::OriginCount(FillMethod method) {
  return method == FillMethod::Horizontal || method == FillMethod::Vertical ? 2 : 4;
}

void Image::SetFillMethod(FillMethod method) {
  fillMethod = method;
  SetFillOrigin(fillOrigin);
}

void Image::SetFillOrigin(int origin) {
  fillOrigin = origin >= 0 && origin < OriginCount(fillMethod) ? origin : 0;
}

void Image::SetFillAmount(float amount) {
  if (!(amount > 0.0f)) amount = 0.0f;  // NaN too
  fillAmount = amount < 1.0f ? amount : 1.0f;
}

void Image::Reflect(ClassBuilder<Image>& c) {
  // The order matters: the origin is checked against the method read before it.
  c.Field("sprite", &Image::sprite)
      .Field("imageType", &Image::type)  // "type" names the class in content
      .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
      .Property("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin)
      .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .RequireComponent<RectTransform>();
}

}  // namespace Engine
