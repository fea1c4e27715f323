/*
 * Registers three classes with the engine: the screen base, then the collection listing screens,
 * then the manager using both.
 */
#include "base/ui/UiManagerTypes.h"

#include "base/ui/BasePanel.h"
#include "base/ui/UiElementsCollection.h"
#include "base/ui/UiManager.h"
#include "engine/content/ClassBuilder.h"

namespace Tavik::Base {

void RegisterUiManagerTypes() {
  Engine::RegisterClass<BasePanel>();
  Engine::RegisterClass<UiElementsCollection>();
  Engine::RegisterClass<UiManager>();
}

}  // namespace Tavik::Base
