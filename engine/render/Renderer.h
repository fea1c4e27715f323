#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

template <class T>
class ClassBuilder;
class Material;

// The base of everything that draws a scene object. A disabled renderer draws nothing while
// its scene object stays active. The sorting layer names the group a renderer is drawn with;
// new renderers are in "Default".
//
// A renderer draws with a material shared with every renderer made from the same content;
// GetMaterial() gives this renderer its own copy on first use, so that changing it changes
// no other renderer. Copies of a renderer share the material asset, not the copy.
class Renderer : public Component {
 public:
  using Super = Component;
  Renderer();
  ~Renderer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

  // The material asset as assigned (nullptr when none).
  Material* SharedMaterial() const;
  // Assigns a shared material and drops this renderer's own copy, if it had one.
  void SetSharedMaterial(Material* material);
  // This renderer's own copy of the shared material, made on first use;
  // NullReferenceError when no material is assigned.
  Material& GetMaterial();
  // What the renderer draws with: its own copy once made, the shared material otherwise.
  Material* MaterialForDrawing() const;

  static void Reflect(ClassBuilder<Renderer>& c);

 private:
  bool enabled_ = true;
  std::string sortingLayerName_ = "Default";
  Ref<Material> sharedMaterial_;
  std::unique_ptr<Material> ownMaterial_;
};

}  // namespace Engine
