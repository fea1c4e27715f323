#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/analytics/TavikAnalytics.h"
#include "base/core/Singleton.h"
#include "engine/storage/SaveFile.h"
#include "game/save/DaysRecord100.h"
#include "game/save/SaveData100.h"

// Keeps the player's progress: reads it from "savegame.json" when it wakes, and writes it
// back when the application goes to the background or quits, and whenever Store is called
// (the level mode does so when a level is won, so that progress survives a crash or a killed
// app). In between, the record in memory is the truth.
class SaveGameManager : public Tavik::Base::Singleton<SaveGameManager> {
 public:
  using Super = Tavik::Base::Singleton<SaveGameManager>;
  static void Reflect(Engine::ClassBuilder<SaveGameManager>& c);

  // The current level number (1 on a first start).
  int32_t Level() const { return saveData.level; }

  // Progression reports for the analytics facade; meant to be bound in content.
  void OnLevelStarted();
  // Reports the level as completed and moves on to the next one (in memory; stored by the
  // next Store, pause or quit).
  void OnLevelDone();
  void OnLevelFailed();
  // Writes the record to the file now; does nothing on a manager that has not woken.
  void Store();

  // The most stars a day can be kept for: more days than this in a stored record make it
  // unreadable rather than a long wait.
  static constexpr int32_t kMostDays = 10000;
  // The best stars won on `day` of the list (counted from 1), 0 when never won.
  int32_t BestStars(int32_t day) const;
  // Keeps `stars` for `day` when they beat the best so far (in memory, like the level).
  void RecordStars(int32_t day, int32_t stars);
  // Whether the celebration after the last day was shown; it is shown once.
  bool Celebrated() const { return days.celebrated; }
  void MarkCelebrated() { days.celebrated = true; }

 protected:
  void OnAwake() override;
  void OnApplicationPaused(bool paused) override;
  void OnApplicationQuitting() override;

 private:
  template <class T>
  T Load(const std::string& tag, T defaultValue) {
    return file->Load(tag, defaultValue);
  }
  template <class T>
  void Save(const std::string& tag, T value) {
    file->Save(tag, value);
  }

  // A stored record of days that no build could have written: why it makes no sense, or empty.
  static std::string Nonsense(const DaysRecord100& record);

  const std::string saveData100Tag = "SaveData100";
  const std::string daysRecord100Tag = "DaysRecord100";
  SaveData100 saveData;
  DaysRecord100 days;
  // The open save file, opened when the manager wakes as its world's instance; each world's
  // manager has its own, in that world's data folder.
  std::unique_ptr<Engine::SaveFile> file;
  std::unique_ptr<Tavik::Base::TavikAnalytics> analytics;
};
