#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "game/brewing/MagicType.h"
#include "game/core/LabelVars.h"

// One row of the potion label: a magic type's icon and title, the bar of the strength the
// potion has (actual) and the bar of what it would have with the ingredient held over the
// cauldron (indication), and a marker for the potion's active effect. The actual bar can grow
// smoothly to a new strength at the configured fill speed; it grows only while the row is
// active. A row shows no type at all when empty.
class LabelContent : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // The strength that fills a bar; more shows full as well.
  static constexpr float max = 100.0f;

  // The type shown; empty when the row is empty.
  const Engine::Ref<MagicType>& Magic() const { return magic; }
  // Whether the actual bar is growing.
  bool IsFilling() const { return isFilling; }

  // Shows the type with the two strengths at once; the growth and the marker are left as
  // they are.
  void SetData(const Engine::Ref<MagicType>& magicType, int32_t actual, int32_t indication);
  // No type, the empty picture, no title, both bars at 0, the marker hidden; a growth that
  // runs is left to run.
  void SetEmpty();
  // Starts the actual bar growing towards that strength.
  void FillActual(int32_t actual);
  void SetActiveInPotion(bool active);

  static void Reflect(Engine::ClassBuilder<LabelContent>& c);

 protected:
  // Keeps the icon's own picture as the empty row's.
  void Wake() override;
  // Reads the label settings from Main's configuration and hides the marker.
  void FirstFrame() override;
  // Grows the actual bar by fillSpeed x the frame time, stopping exactly on its target.
  void Update() override;

 private:
  // The bar fraction of a strength, 0..1.
  static float StrengthToFill(int32_t strength);

  Engine::Ref<Engine::TextField> title;
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Image> indicationFill;
  Engine::Ref<Engine::Image> actualFill;
  Engine::Ref<Engine::SceneObject> activeInPotion;
  Engine::Ref<MagicType> magic;
  float wantedActualFill = 0.0f;
  bool isFilling = false;
  LabelVars vars;
  Engine::Ref<Engine::Sprite> emptySprite;
};
