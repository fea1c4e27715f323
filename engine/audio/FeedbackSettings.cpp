/*
 * Binds the record's four fields to their content names, with 0 and 1 as bounds on both levels.
 */
#include "engine/audio/FeedbackSettings.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

void FeedbackSettings::Reflect(ClassBuilder<FeedbackSettings>& c) {
  c.Field("soundOn", &FeedbackSettings::soundOn)
      .Field("vibrationOn", &FeedbackSettings::vibrationOn)
      .Field("musicLevel", &FeedbackSettings::musicLevel, 0.0f, 1.0f)
      .Field("effectsLevel", &FeedbackSettings::effectsLevel, 0.0f, 1.0f);
}

}  // namespace Engine
