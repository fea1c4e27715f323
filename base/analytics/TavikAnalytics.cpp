/*
 * Builds level names without padding, so "Level_10" sorts before "Level_2" as text.
 */
#include "base/analytics/TavikAnalytics.h"

namespace Tavik::Base {

std::string TavikAnalytics::LevelToString(int32_t level) {
  return "Level_" + std::to_string(level);
}

}  // namespace Tavik::Base
