#include "base/ui/UiElementsCollection.h"

#include "engine/content/ClassBuilder.h"

namespace Tavik::Base {

void UiElementsCollection::Reflect(Engine::ClassBuilder<UiElementsCollection>& c) {
  // The UI manager instantiates the panels named here.
  c.Field("panels", &UiElementsCollection::panels).InstantiatesWhatItNames();
}

}  // namespace Tavik::Base
