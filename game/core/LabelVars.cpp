/*
 * Maps the content key fillSpeed onto the label's configuration struct.
 */
#include "game/core/LabelVars.h"

#include "engine/content/ClassBuilder.h"

void LabelVars::Reflect(Engine::ClassBuilder<LabelVars>& c) {
  c.Field("fillSpeed", &LabelVars::fillSpeed);
}
