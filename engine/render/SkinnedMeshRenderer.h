#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

template <class T>
class ClassBuilder;

// Draws a mesh bent by a skeleton: the bones are transforms that animation moves, the root
// bone the one the mesh hangs from (its own transform when unset). Content:
// {"type": "SkinnedMeshRenderer", "sharedMesh": {"asset": "Body"}, "sharedMaterial": {"asset":
//  "Skin"}, "rootBone": {"object": "Armature/Hips"}, "bones": [{"object": "Armature/Hips"}, ...]}.
class SkinnedMeshRenderer : public Renderer {
 public:
  using Super = Renderer;
  Mesh* SharedMesh() const { return sharedMesh_.Get(); }
  void SetSharedMesh(Mesh* mesh) {
    sharedMesh_ = Ref<Mesh>(mesh);
    DrawingChanged();
  }
  const Mesh* DrawnMesh() const override { return sharedMesh_.Get(); }
  Transform* RootBone() const { return rootBone_.Get(); }
  void SetRootBone(Transform* bone) { rootBone_ = Ref<Transform>(bone); }
  const std::vector<Ref<Transform>>& Bones() const { return bones_; }
  void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }

  static void Reflect(ClassBuilder<SkinnedMeshRenderer>& c);

 private:
  Ref<Mesh> sharedMesh_;
  Ref<Transform> rootBone_;
  std::vector<Ref<Transform>> bones_;
};

}  // namespace Engine
