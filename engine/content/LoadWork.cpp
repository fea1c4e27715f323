/*
 * Prices the copying of one object from its components and their registered field counts; children
 * are not included.
 */
#include "engine/content/LoadWork.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

// A transform plus one registered component of 5 fields gives make 16 + 24 = 40 and copy 1 + 4 + 5
// = 10.
LoadWork::Split LoadWork::Of(const SceneObject& object) {
  Split work{kObject, kObjectCopy};
  const auto& components = object.Components();
  // The first component is the transform, placed with the object.
  for (size_t i = 1; i < components.size(); ++i) {
    work.make += kComponent;
    work.copy += kComponentCopy;
    const Component& component = *components[i];
    if (const TypeInfo* type = TypeRegistry::Instance().Find(typeid(component)))
      work.copy += kField * static_cast<uint32_t>(type->Fields().size());
  }
  return work;
}

}  // namespace Engine
