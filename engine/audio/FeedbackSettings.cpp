/*
 * Ties each switch's field name to its member, so ClassBuilder can reach both by name.
 */
#include "engine/audio/FeedbackSettings.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

void FeedbackSettings::Reflect(ClassBuilder<FeedbackSettings>& c) {
  c.Field("soundOn", &FeedbackSettings::soundOn)
      .Field("vibrationOn", &FeedbackSettings::vibrationOn);
}

}  // namespace Engine
