#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

template <class T>
class ClassBuilder;

// Draws a mesh with the renderer's material at its scene object's world pose.
// Content: {"type": "MeshRenderer", "mesh": {"asset": "FlaskBody"}, "sharedMaterial": {"asset":
// "Glass"}}.
class MeshRenderer : public Renderer {
 public:
  using Super = Renderer;
  Mesh* GetMesh() const { return mesh_.Get(); }
  void SetMesh(Mesh* mesh) {
    mesh_ = Ref<Mesh>(mesh);
    DrawingChanged();
  }
  const Mesh* DrawnMesh() const override { return mesh_.Get(); }

  static void Reflect(ClassBuilder<MeshRenderer>& c);

 private:
  Ref<Mesh> mesh_;
};

}  // namespace Engine
