/*
 * Swaps the knight for a frog without a wait between the steps: Wake has collected and hidden the
 * loose pieces, then ReactCo stops the listed renderers, releases pieces and flask, shows the frog
 * and waits. It fires no animation trigger, unlike the reactions built on TriggerAndShowCo.
 */
#include "game/customers/KnightPolyReaction.h"

#include "base/extensions/ComponentExtensions.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "game/core/Required.h"
#include "game/brewing/Flask.h"

void KnightPolyReaction::Reflect(Engine::ClassBuilder<KnightPolyReaction>& c) {
  c.Field("frog", &KnightPolyReaction::frog)
      .Field("hideOnReaction", &KnightPolyReaction::hideOnReaction);
}

void KnightPolyReaction::Wake() {
  for (KnightDebris* piece : GetComponentsInChildren<KnightDebris>(true)) {
    // Kept for DropDebris, which shows and releases these same pieces without searching again.
    debris.emplace_back(piece);
    piece->GetSceneObject().SetActive(false);
  }
}

Engine::Routine KnightPolyReaction::ReactCo() {
  // Checked first, so a knight made without a frog changes nothing and ends at once.
  Engine::SceneObject& frogObject = Required(frog, *this, "no frog set").GetSceneObject();
  for (const Engine::Ref<Engine::Renderer>& renderer : hideOnReaction)
    renderer->SetEnabled(false);
  DropDebris();
  Flask* flask = nullptr;
  // Looked up only now, since the level hangs the flask in the customer's hand during play;
  // without one the reaction carries on.
  if (Tavik::Base::ComponentExtensions::TryGetComponentInChildren(*this, flask)) DropFlask(*flask);
  frogObject.SetActive(true);
  co_await Engine::WaitForSeconds(kReactionTime);
}

void KnightPolyReaction::DropDebris() {
  for (const Engine::Ref<KnightDebris>& piece : debris) {
    piece->GetSceneObject().SetActive(true);
    piece->Drop();
  }
}

void KnightPolyReaction::DropFlask(Flask& flask) {
  Engine::SceneObject& object = flask.GetSceneObject();
  if (auto* body = object.GetComponent<Engine::RigidBody>()) {
    body->SetIsKinematic(false);
  } else {
    object.AddComponent<Engine::RigidBody>();
  }
}
