#include "base/components/ShakeConfig.h"

#include "engine/content/ClassBuilder.h"

namespace Tavik::Base {

// Binds each field to a content key spelled like the member. The strings belong to the content
// format: renaming one stops existing content from matching it.
void ShakeConfig::Reflect(Engine::ClassBuilder<ShakeConfig>& c) {
  c.Field("key", &ShakeConfig::key)
      .Field("fullDuration", &ShakeConfig::fullDuration)
      .Field("fullStrength", &ShakeConfig::fullStrength)
      .Field("vibrato", &ShakeConfig::vibrato)
      .Field("randomness", &ShakeConfig::randomness)
      .Field("fadeOut", &ShakeConfig::fadeOut);
}

}  // namespace Tavik::Base
