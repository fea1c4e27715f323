/*
 * Registers the colour and the raycast flag as fields that content can set.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

void Graphic::Reflect(ClassBuilder<Graphic>& c) {
  c.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace Engine
