#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace Engine {

template <class T>
class ClassBuilder;

// The base of everything that draws a scene object. A disabled renderer draws nothing while
// its scene object stays active. The sorting layer names the group a renderer is drawn with;
// new renderers are in "Default".
class Renderer : public Component {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

  static void Reflect(ClassBuilder<Renderer>& c);

 private:
  bool enabled_ = true;
  std::string sortingLayerName_ = "Default";
};

}  // namespace Engine
