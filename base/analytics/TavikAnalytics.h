#pragma once

#include <cstdint>
#include <string>

namespace Tavik::Base {

// Facade over an analytics service: level progression and design events. Main thread only.
class TavikAnalytics {
 public:
  virtual ~TavikAnalytics() = default;

  virtual void OnLevelStarted(int32_t level) = 0;
  virtual void OnLevelCompleted(int32_t level) = 0;
  virtual void OnLevelCompleted(int32_t level, int32_t score) = 0;
  virtual void OnLevelFailed(int32_t level) = 0;
  virtual void OnLevelFailed(int32_t level, int32_t score) = 0;
  virtual void TrackDesignEvent(std::string eventName, float eventValue) = 0;

  // "Level_" and the number in plain decimal ("Level_7", "Level_-3"), for naming level events.
  static std::string LevelToString(int32_t level);
};

}  // namespace Tavik::Base
