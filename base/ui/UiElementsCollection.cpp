/*
 * Registers the private list of screen templates under the name "panels".
 */
#include "base/ui/UiElementsCollection.h"

#include "engine/content/ClassBuilder.h"

namespace Tavik::Base {

void UiElementsCollection::Reflect(Engine::ClassBuilder<UiElementsCollection>& c) {
  c.Field("panels", &UiElementsCollection::panels);
}

}  // namespace Tavik::Base
