#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

// One magic effect, as a data asset. Effects are told apart by asset: the same asset is the
// same effect. Content: {"type": "MagicType", "name": "Fire", "title": "Fire", "icon":
// {"asset": "FireIcon"}, "label": {"asset": "FireLabel"}, "color": "#FF4010",
// "colorIndication": "#FFA080"}.
class MagicType : public Engine::Asset {
 public:
  using Super = Engine::Asset;
  // The name shown on the effect's row of the potion label.
  const std::string& Title() const { return title; }
  Engine::Sprite* Icon() const { return icon.Get(); }
  // The picture a flask's label shows when this is its potion's strongest effect.
  Engine::Texture2D* Label() const { return label.Get(); }
  // The bar colour of the strength the potion has, and of the strength an ingredient held
  // over the cauldron would bring.
  const Engine::Color& Color() const { return color; }
  const Engine::Color& ColorIndication() const { return colorIndication; }

  static void Reflect(Engine::ClassBuilder<MagicType>& c);

 private:
  std::string title;
  Engine::Ref<Engine::Sprite> icon;
  Engine::Ref<Engine::Texture2D> label;
  Engine::Color color;
  Engine::Color colorIndication;
};
