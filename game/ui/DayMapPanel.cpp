/*
 * Shows the days as tiles and turns a press on a tile or on the next-day button into one chosen
 * event. Wake wires both kinds of button to Choose, which stores the day and then notifies. Days
 * count from 1 and tiles from 0, so day 3 is tiles[2].
 */
#include "game/ui/DayMapPanel.h"

#include "engine/content/ClassBuilder.h"
#include "game/core/Required.h"

void DayMapPanel::Reflect(Engine::ClassBuilder<DayMapPanel>& c) {
  c.Field("tiles", &DayMapPanel::tiles)
      .Field("nextDayButton", &DayMapPanel::nextDayButton)
      .Field("nextDayLabel", &DayMapPanel::nextDayLabel)
      .Field("dayWords", &DayMapPanel::dayWords);
}

void DayMapPanel::Wake() {
  for (size_t i = 0; i < tiles.size(); ++i) {
    const int32_t day = static_cast<int32_t>(i) + 1;
    // The day is captured by value, so each tile keeps its own number after the loop ends.
    Required(tiles[i], *this, "an empty entry in tiles").OnChosen().AddListener(*this, [this, day] {
      Choose(day);
    });
  }
  Required(nextDayButton, *this, "no nextDayButton").OnClick().AddListener(*this, [this] {
    // Reads nextDay at the click, so a later ShowNextDay needs no new listener.
    Choose(nextDay);
  });
}

void DayMapPanel::ShowDay(int32_t day, int32_t stars, bool open) {
  if (day < 1 || day > TileCount()) return;
  tiles[static_cast<size_t>(day - 1)]->ShowDay(day, stars, open);
}

void DayMapPanel::HideDaysAfter(int32_t lastDay) {
  for (int32_t day = 1; day <= TileCount(); ++day)
    tiles[static_cast<size_t>(day - 1)]->GetSceneObject().SetActive(day <= lastDay);
}

void DayMapPanel::ShowNextDay(int32_t day, const std::string& name) {
  nextDay = day;
  Required(dayWords, *this, "no dayWords")
      .ShowPlay(Required(nextDayLabel, *this, "no nextDayLabel"), day, name);
}

const DayTile* DayMapPanel::Tile(int32_t day) const {
  if (day < 1 || day > TileCount()) return nullptr;
  return tiles[static_cast<size_t>(day - 1)].Get();
}

void DayMapPanel::Choose(int32_t day) {
  // Stored first, since listeners read the day through Chosen().
  chosen = day;
  chosenEvent.Invoke();
}
