/*
 * Sets up one day's tile: its button, number, lock and stars. The lock and the star entries are
 * optional and skipped when empty.
 */
#include "game/ui/DayTile.h"

#include <string>

#include "engine/content/ClassBuilder.h"
#include "game/core/Required.h"

void DayTile::Reflect(Engine::ClassBuilder<DayTile>& c) {
  c.Field("button", &DayTile::button)
      .Field("number", &DayTile::number)
      .Field("lock", &DayTile::lock)
      .Field("stars", &DayTile::stars);
}

void DayTile::ShowDay(int32_t day, int32_t won, bool open) {
  Required(button, *this, "no button").SetInteractable(open);
  Required(number, *this, "no number").SetMadeText(std::to_string(day));
  if (Engine::SceneObject* shut = lock.Get()) shut->SetActive(!open);
  for (size_t i = 0; i < stars.size(); ++i) {
    // Star i shows when i is below won: 2 won stars light entries 0 and 1.
    if (Engine::SceneObject* star = stars[i].Get()) star->SetActive(static_cast<int32_t>(i) < won);
  }
}
