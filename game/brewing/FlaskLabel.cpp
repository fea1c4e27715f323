/*
 * Puts a magic type's picture on a label mesh; the member function hands its own mesh to the
 * static one, so both treat a missing type alike.
 */
#include "game/brewing/FlaskLabel.h"

#include "engine/content/ClassBuilder.h"
#include "engine/render/Material.h"

void FlaskLabel::Reflect(Engine::ClassBuilder<FlaskLabel>& c) {
  c.Field("labelMesh", &FlaskLabel::labelMesh);
}

void FlaskLabel::SetLabel(const Engine::Ref<MagicType>& magic) {
  ShowOn(labelMesh, magic);
}

void FlaskLabel::ShowOn(const Engine::Ref<Engine::SkinnedMeshRenderer>& mesh,
                        const Engine::Ref<MagicType>& magic) {
  if (!magic) return;
  mesh->GetMaterial().SetTexture("_MainTex", magic->Label());
}
