/*
 * Rebuilds an element's button and list of drawn parts when its object's component version has
 * moved, and otherwise leaves them alone.
 */
#include "engine/ui/ElementGraphics.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"

namespace Engine {

bool ElementGraphics::Refresh(const SceneObject& object) {
  if (version_ == object.ComponentsVersion()) return false;
  version_ = object.ComponentsVersion();
  button_ = object.GetComponent<Button>();
  // Cleared, not freed: an element whose components change often reuses its room.
  parts_.clear();
  // Whether a component is enabled is not looked at, so disabled images and texts are listed too.
  for (const auto& component : object.Components()) {
    if (const auto* image = dynamic_cast<const Image*>(component.get())) {
      parts_.push_back(Part{image, nullptr});
    } else if (const auto* text = dynamic_cast<const TextField*>(component.get())) {
      parts_.push_back(Part{nullptr, text});
    }
  }
  return true;
}

}  // namespace Engine
