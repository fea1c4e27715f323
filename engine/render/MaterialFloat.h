#pragma once

#include <string>

namespace Engine {

template <class T>
class ClassBuilder;

// A named number of a material ({"name": "_Fullness", "value": 0.5}).
struct MaterialFloat {
  std::string name;
  float value = 0.0f;

  static void Reflect(ClassBuilder<MaterialFloat>& c);
};

}  // namespace Engine
