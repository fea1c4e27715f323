#include "engine/ui/Button.h"

#include "engine/content/ClassBuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Button::Reflect(ClassBuilder<Button>& c) {
  c.Field("onClick", &Button::onClick)
      .Field("interactable", &Button::interactable)
      .RequireComponent<RectTransform>();
}

}  // namespace Engine
