/*
 * Turns potion strengths into bar fractions for one row, either set at once by SetData or
 * approached frame by frame after FillActual. SetData and SetEmpty do not touch isFilling or the
 * target, so a growth still running carries on from the fill they set.
 */
#include "game/label/LabelContent.h"

#include <algorithm>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Time.h"
#include "game/core/GameSettings.h"
#include "game/core/Required.h"

void LabelContent::Reflect(Engine::ClassBuilder<LabelContent>& c) {
  c.Field("title", &LabelContent::title)
      .Field("icon", &LabelContent::icon)
      .Field("indicationFill", &LabelContent::indicationFill)
      .Field("actualFill", &LabelContent::actualFill)
      .Field("activeInPotion", &LabelContent::activeInPotion);
}

void LabelContent::Wake() {
  // Has to be read before the first SetData, which replaces the icon's sprite.
  emptySprite = icon->Sprite();
}

void LabelContent::FirstFrame() {
  // A copy: the row keeps the settings as they were on its first frame.
  vars = Required(GameSettings::Instance(), *this, "no Main to read the label settings from")
             .LabelSettings();
  activeInPotion->SetActive(false);
}

void LabelContent::Update() {
  if (!isFilling) return;
  // At a fillSpeed of 0.5, growing from 0 to strength 40 (fill 0.4) takes 0.8 seconds.
  float fill = actualFill->FillAmount() + vars.fillSpeed * Engine::Time::DeltaTime();
  // A target below the present fill also ends here, so the bar drops to it in one step.
  if (fill >= wantedActualFill) {
    fill = wantedActualFill;
    isFilling = false;
  }
  actualFill->SetFillAmount(fill);
}

float LabelContent::StrengthToFill(int32_t strength) {
  // Strength 40 gives 0.4, 130 gives 1 and a negative one 0.
  return std::clamp(static_cast<float>(strength) / max, 0.0f, 1.0f);
}

void LabelContent::SetData(const Engine::Ref<MagicType>& magicType, int32_t actual,
                           int32_t indication) {
  const MagicType& type = magicType.Value();
  magic = magicType;
  icon->SetSprite(type.Icon());
  title->SetText(type.Title());
  actualFill->SetColor(type.Color());
  actualFill->SetFillAmount(StrengthToFill(actual));
  indicationFill->SetColor(type.ColorIndication());
  indicationFill->SetFillAmount(StrengthToFill(indication));
}

void LabelContent::SetEmpty() {
  magic.Reset();
  icon->SetSprite(emptySprite.Get());
  title->SetText("");
  actualFill->SetFillAmount(0.0f);
  indicationFill->SetFillAmount(0.0f);
  activeInPotion->SetActive(false);
}

void LabelContent::FillActual(int32_t actual) {
  wantedActualFill = StrengthToFill(actual);
  isFilling = true;
}

void LabelContent::SetActiveInPotion(bool active) {
  activeInPotion->SetActive(active);
}
