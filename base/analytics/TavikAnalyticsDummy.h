#pragma once

#include "base/analytics/TavikAnalytics.h"

namespace Tavik::Base {

// Reports nothing: every operation does nothing (no log, no storage).
class TavikAnalyticsDummy : public TavikAnalytics {
 public:
  void OnLevelStarted(int32_t level) override;
  void OnLevelCompleted(int32_t level) override;
  void OnLevelCompleted(int32_t level, int32_t score) override;
  void OnLevelFailed(int32_t level) override;
  void OnLevelFailed(int32_t level, int32_t score) override;
  void TrackDesignEvent(std::string eventName, float eventValue) override;
};

}  // namespace Tavik::Base
