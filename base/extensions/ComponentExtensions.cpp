/*
 * Compares an object's layer by number, not by mask: for layer 3 pass 3, not 8.
 */
#include "base/extensions/ComponentExtensions.h"

namespace Tavik::Base {

bool ComponentExtensions::CompareLayer(const Engine::Component& c, int layer) {
  return c.GetSceneObject().Layer() == layer;
}

}  // namespace Tavik::Base
