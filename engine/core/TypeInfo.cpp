/*
 * Ancestry and method lookups climb the base chain from the class itself; field lookup scans one
 * list, which already holds inherited fields.
 */
#include "engine/core/TypeInfo.h"

namespace Engine {

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    if (t == &other) return true;
  }
  return false;
}

const FieldInfo* TypeInfo::FindField(const std::string& name) const {
  for (const FieldInfo& field : fields_) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& name) const {
  // A derived class's method hides a base one of the same name.
  for (const TypeInfo* t = this; t; t = t->base_) {
    for (const MethodInfo& method : t->methods_) {
      if (method.name == name) return &method;
    }
  }
  return nullptr;
}

}  // namespace Engine
