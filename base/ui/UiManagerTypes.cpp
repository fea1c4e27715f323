#include "base/ui/UiManagerTypes.h"

#include "base/ui/BasePanel.h"
#include "base/ui/UiElementsCollection.h"
#include "base/ui/UiManager.h"
#include "engine/content/ClassBuilder.h"
#include "engine/ui/UiTypes.h"

namespace Tavik::Base {

void RegisterUiManagerTypes() {
  Engine::RegisterUiTypes();
  Engine::RegisterClass<BasePanel>("BasePanel");
  Engine::RegisterClass<UiElementsCollection>("UiElementsCollection");
  Engine::RegisterClass<UiManager>("UiManager");
}

}  // namespace Tavik::Base
