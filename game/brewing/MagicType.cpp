/*
 * Ties the content keys of a magic type to its private fields, which other code can only read.
 */
#include "game/brewing/MagicType.h"

#include "engine/content/ClassBuilder.h"

void MagicType::Reflect(Engine::ClassBuilder<MagicType>& c) {
  c.Field("title", &MagicType::title)
      .Field("icon", &MagicType::icon)
      .Field("label", &MagicType::label)
      .Field("color", &MagicType::color)
      .Field("colorIndication", &MagicType::colorIndication);
}
