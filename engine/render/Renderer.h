#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

template <class T>
class ClassBuilder;
class Material;
class Mesh;
class RenderService;

// The base of everything that draws a scene object. A disabled renderer draws nothing while
// its scene object stays active; an active and enabled one is listed with the world's render
// service, so drawing never searches for renderers. The service keeps its draw item between
// frames: a listed renderer tells it when its mesh or material changed. The
// sorting layer names the group a renderer is drawn with; new renderers are in "Default".
//
// A renderer draws with a material shared with every renderer made from the same content;
// GetMaterial() gives this renderer its own copy on first use, so that changing it changes
// no other renderer. Copies of a renderer share the material asset, not the copy.
//
// A renderer casts a shadow from the main light unless its content says "castShadows": false
// (for what stands in the light's way only in the scene's make-up, such as a ceiling, or a
// glow that is not a thing).
class Renderer : public Behaviour {
 public:
  using Super = Behaviour;
  Renderer();
  ~Renderer() override;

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
  bool CastsShadows() const { return castShadows_; }
  void SetCastShadows(bool on) { castShadows_ = on; }
  // The mesh a backend draws for this renderer; nullptr for kinds without one.
  virtual const Mesh* DrawnMesh() const { return nullptr; }

  static void Reflect(ClassBuilder<Renderer>& c);

 protected:
  void OnEnable() final;
  void OnDisable() final;
  // Called by a kind of renderer when its DrawnMesh() may have changed.
  void DrawingChanged();

 private:
  friend class RenderService;
  RenderService* service_ = nullptr;  // the service that lists it, while listed
  int32_t drawIndex_ = -1;            // place in the service's list while listed
  std::string sortingLayerName_ = "Default";
  Ref<Material> sharedMaterial_;
  bool castShadows_ = true;
  std::unique_ptr<Material> ownMaterial_;
};

}  // namespace Engine
