/*
 * Exposes the two selection events to content, under the names the Field calls give.
 */
#include "engine/input/TouchSelectable.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

void TouchSelectable::Reflect(ClassBuilder<TouchSelectable>& c) {
  c.Field("onSelected", &TouchSelectable::onSelected)
      .Field("onReleased", &TouchSelectable::onReleased);
}

}  // namespace Engine
