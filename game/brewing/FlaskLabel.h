#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/brewing/MagicType.h"

// The label mesh of a flask. It shows its picture through the "_MainTex" texture of the
// mesh renderer's own material, so flasks made with the same material keep their pictures.
class FlaskLabel : public Engine::Component {
 public:
  // Shows the label picture of that magic type. Without a type (a potion that has no
  // effect yet) the label keeps the picture it had.
  void SetLabel(const Engine::Ref<MagicType>& magic);
  // The same on any label mesh (the potion label's too), through its own material.
  static void ShowOn(const Engine::Ref<Engine::SkinnedMeshRenderer>& mesh,
                     const Engine::Ref<MagicType>& magic);

  static void Reflect(Engine::ClassBuilder<FlaskLabel>& c);

 private:
  Engine::Ref<Engine::SkinnedMeshRenderer> labelMesh;
};
