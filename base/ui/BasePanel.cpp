/*
 * Switches a screen on and off through its scene object's active state, and registers both
 * operations by name.
 */
#include "base/ui/BasePanel.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"

namespace Tavik::Base {

void BasePanel::Show() {
  GetSceneObject().SetActive(true);
}

void BasePanel::Hide() {
  GetSceneObject().SetActive(false);
}

void BasePanel::Reflect(Engine::ClassBuilder<BasePanel>& c) {
  c.Method("Show", &BasePanel::Show).Method("Hide", &BasePanel::Hide);
}

}  // namespace Tavik::Base
