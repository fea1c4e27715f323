/*
 * Gives each reporting call an empty body, so game code can report progress without checking
 * whether an analytics service exists.
 */
#include "base/analytics/TavikAnalyticsDummy.h"

namespace Tavik::Base {

void TavikAnalyticsDummy::OnLevelStarted(int32_t) {}
void TavikAnalyticsDummy::OnLevelCompleted(int32_t) {}
void TavikAnalyticsDummy::OnLevelCompleted(int32_t, int32_t) {}
void TavikAnalyticsDummy::OnLevelFailed(int32_t) {}
void TavikAnalyticsDummy::OnLevelFailed(int32_t, int32_t) {}
void TavikAnalyticsDummy::TrackDesignEvent(std::string, float) {}

}  // namespace Tavik::Base
