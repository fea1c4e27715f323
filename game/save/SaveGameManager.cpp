#include "game/save/SaveGameManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/analytics/TavikAnalyticsDummy.h"
#include "engine/content/ClassBuilder.h"

void SaveGameManager::Reflect(Engine::ClassBuilder<SaveGameManager>& c) {
  c.Method("OnLevelStarted", &SaveGameManager::OnLevelStarted)
      .Method("OnLevelDone", &SaveGameManager::OnLevelDone)
      .Method("OnLevelFailed", &SaveGameManager::OnLevelFailed);
}

void SaveGameManager::OnAwake() {
  file = std::make_unique<Engine::SaveFile>("savegame.json");
  SaveData100 defaultRecord;
  defaultRecord.level = 1;
  saveData = Load(saveData100Tag, defaultRecord);
  if (saveData.level < 1) {
    // Not a level anybody reached: start over, and keep the file for whoever looks into it.
    file->Reject(saveData100Tag, "level " + std::to_string(saveData.level) + " is below 1");
    saveData = defaultRecord;
  }
  days = Load(daysRecord100Tag, DaysRecord100{});
  if (const std::string why = Nonsense(days); !why.empty()) {
    file->Reject(daysRecord100Tag, why);
    days = DaysRecord100{};
  }
  analytics = std::make_unique<Tavik::Base::TavikAnalyticsDummy>();
}

std::string SaveGameManager::Nonsense(const DaysRecord100& record) {
  if (record.stars.size() > static_cast<size_t>(kMostDays))
    return std::to_string(record.stars.size()) + " days of stars";
  for (const int32_t stars : record.stars) {
    if (stars < 0 || stars > DaysRecord100::kMostStars) return std::to_string(stars) + " stars for a day";
  }
  return "";
}

int32_t SaveGameManager::BestStars(int32_t day) const {
  if (day < 1 || day > static_cast<int32_t>(days.stars.size())) return 0;
  return days.stars[static_cast<size_t>(day - 1)];
}

void SaveGameManager::RecordStars(int32_t day, int32_t stars) {
  if (day < 1 || day > kMostDays || stars <= BestStars(day)) return;
  if (static_cast<int32_t>(days.stars.size()) < day) days.stars.resize(static_cast<size_t>(day), 0);
  days.stars[static_cast<size_t>(day - 1)] = std::min(stars, DaysRecord100::kMostStars);
}

// The reports are skipped before the manager has woken (a binding may call it on an
// inactive object); the level still moves on.
void SaveGameManager::OnLevelStarted() {
  if (analytics) analytics->OnLevelStarted(saveData.level);
}

// The number stops at the largest level a record can hold rather than wrapping round.
void SaveGameManager::OnLevelDone() {
  if (analytics) analytics->OnLevelCompleted(saveData.level);
  if (saveData.level < std::numeric_limits<int32_t>::max()) saveData.level += 1;
}

void SaveGameManager::OnLevelFailed() {
  if (analytics) analytics->OnLevelFailed(saveData.level);
}

void SaveGameManager::OnApplicationPaused(bool paused) {
  if (paused) Store();
}

void SaveGameManager::OnApplicationQuitting() {
  Store();
}

// Only the woken instance writes, and only it opened the file: any other manager holds a
// record that was never loaded, and writing it would replace the player's progress with
// level 1.
void SaveGameManager::Store() {
  if (!file) return;
  Save(saveData100Tag, saveData);
  Save(daysRecord100Tag, days);
  file->Sync();
}
