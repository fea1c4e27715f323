#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/FillMethod.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageType.h"

namespace Engine {

template <class T>
class ClassBuilder;

// A picture on the canvas: a sprite asset (or none) tinted by the colour, drawn whole or, when
// filled, only the part given by the fill amount, growing from the fill origin. Origins are
// 0 left / 1 right (Horizontal), 0 bottom / 1 top (Vertical), and 0..3 for the corners or
// edges bottom, left, top, right (radial fills). The whole rectangle takes the pointer,
// whatever the fill.
class Image final : public Graphic {
 public:
  Image() : Graphic(true) {}

  // The picture, or nullptr for none. Content names a sprite asset ({"asset": "Bar"}), so a
  // picture that does not exist is a content problem rather than a blank image.
  Engine::Sprite* Sprite() const { return sprite.Get(); }
  void SetSprite(Engine::Sprite* picture) { sprite = picture; }
  ImageType Type() const { return type; }
  void SetType(ImageType t) { type = t; }
  FillMethod GetFillMethod() const { return fillMethod; }
  void SetFillMethod(FillMethod method);
  // Kept within the origins the fill method has (a bad one becomes 0).
  int FillOrigin() const { return fillOrigin; }
  void SetFillOrigin(int origin);
  // Kept within 0..1; NaN reads as 0.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount);
  bool FillClockwise() const { return fillClockwise; }
  void SetFillClockwise(bool clockwise) { fillClockwise = clockwise; }

  static void Reflect(ClassBuilder<Image>& c);

 private:
  static int OriginCount(FillMethod method);

  Ref<Engine::Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
};

}  // namespace Engine
