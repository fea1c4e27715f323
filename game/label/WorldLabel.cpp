/*
 * Passes the row work on to the Label found on waking and adds what surrounds the rows: counter,
 * mesh picture and fold animation. The row calls go through that reference, so they need Wake to
 * have run. Clear leaves the counter as it is; HideContentCount is a separate call.
 */
#include "game/label/WorldLabel.h"

#include <string>

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "game/brewing/FlaskLabel.h"

void WorldLabel::Reflect(Engine::ClassBuilder<WorldLabel>& c) {
  c.Field("contentCounter", &WorldLabel::contentCounter)
      .Field("animator", &WorldLabel::animator)
      .Field("effectLabel", &WorldLabel::effectLabel)
      .Field("blankPicture", &WorldLabel::blankPicture);
}

void WorldLabel::Wake() {
  label = GetComponentInChildren<Label>();
  HideContentCount();
}

void WorldLabel::ShowIndication(const PotionData& potion,
                                const Engine::Ref<Ingredient>& ingredient) {
  label->ShowIndication(potion, ingredient);
}

void WorldLabel::FillToPotion(const PotionData& potion) {
  label->FillToPotion(potion);
  // The picture changes at once, while the rows are still growing.
  FlaskLabel::ShowOn(effectLabel, potion.GetActiveEffect());
}

void WorldLabel::Clear() {
  label->Clear();
  if (Engine::Texture2D* blank = blankPicture.Get())
    effectLabel->GetMaterial().SetTexture("_MainTex", blank);
}

void WorldLabel::SetContentCount(int32_t current, int32_t max) {
  // Wake switched this object off, so setting the text alone would show nothing.
  contentCounter->GetSceneObject().SetActive(true);
  contentCounter->SetMadeText(std::to_string(current) + "/" + std::to_string(max));
}

void WorldLabel::HideContentCount() {
  contentCounter->GetSceneObject().SetActive(false);
}

void WorldLabel::FoldOnToFlask() {
  animator->SetTrigger("LabelOn");
}
