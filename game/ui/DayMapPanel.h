#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ui/BasePanel.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "game/ui/DayTile.h"
#include "game/ui/DayWords.h"

// The map of days: a tile for each day of the list in order, with its stars, and a button for
// the day the player has reached. OnChosen is raised when a day is chosen, by its tile or by
// that button; Chosen() tells which.
class DayMapPanel final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;

  // How many days the map has tiles for.
  int32_t TileCount() const { return static_cast<int32_t>(tiles.size()); }
  // Shows `day` (from 1) with its stars, open or locked; a day past the tiles is not shown.
  void ShowDay(int32_t day, int32_t stars, bool open);
  // Tiles past the list's last day are hidden.
  void HideDaysAfter(int32_t lastDay);
  // The day the next-day button plays, and the words on it.
  void ShowNextDay(int32_t day, const std::string& name);

  Engine::Event<>& OnChosen() { return chosenEvent; }
  int32_t Chosen() const { return chosen; }
  const Engine::Button* NextDayButton() const { return nextDayButton.Get(); }
  const DayTile* Tile(int32_t day) const;

  static void Reflect(Engine::ClassBuilder<DayMapPanel>& c);

 protected:
  void Wake() override;

 private:
  void Choose(int32_t day);

  std::vector<Engine::Ref<DayTile>> tiles;  // day 1 first
  Engine::Ref<Engine::Button> nextDayButton;
  Engine::Ref<Engine::TextField> nextDayLabel;
  Engine::Ref<DayWords> dayWords;
  Engine::Event<> chosenEvent;
  int32_t nextDay = 1;
  int32_t chosen = 0;
};
