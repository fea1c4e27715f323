/*
 * Tests the clickable state before the held one, so a button disabled while held shows its
 * disabled colour, and lists the fields that content can set.
 */
#include "engine/ui/Button.h"

#include "engine/content/ClassBuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Color Button::Tint(bool heldDown) const {
  if (!IsClickable()) return disabledColor;
  return heldDown ? pressedColor : Color::White();
}

void Button::Reflect(ClassBuilder<Button>& c) {
  c.Field("onClick", &Button::onClick)
      .Field("interactable", &Button::interactable)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor)
      .RequireComponent<RectTransform>();
}

}  // namespace Engine
