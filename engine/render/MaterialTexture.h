#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace Engine {

template <class T>
class ClassBuilder;

// A named texture of a material ({"name": "_MainTex", "texture": {"asset": "Label"}}); it may be
// empty.
struct MaterialTexture {
  std::string name;
  Ref<Texture2D> texture;

  static void Reflect(ClassBuilder<MaterialTexture>& c);
};

}  // namespace Engine
