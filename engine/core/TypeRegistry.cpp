/*
 * Keeps classes in one owning list with two indexes into it, by name and by C++ type, and
 * enumerations in a separate table. Lookups that find nothing return nullptr or a generic name
 * instead of throwing.
 */
#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace Engine {

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> type) {
  // Both keys are checked before anything is stored, so a refused class leaves the registry
  // unchanged.
  if (byName_.count(type->name_) || byType_.count(type->type_)) {
    throw std::logic_error("TypeRegistry::Add(): \"" + type->name_ + "\" is registered twice");
  }
  // Stays valid after the move below and as types_ grows, because only the owning pointer moves.
  TypeInfo& added = *type;
  byName_[added.name_] = &added;
  byType_.emplace(added.type_, &added);
  types_.push_back(std::move(type));
  return added;
}

void TypeRegistry::AddEnum(std::type_index type, std::string name,
                           std::vector<std::pair<std::string, int64_t>> values) {
  // Unlike Add, a repeated type replaces its earlier entry.
  enums_[type] = EnumInfo{std::move(name), std::move(values)};
}

const std::vector<std::pair<std::string, int64_t>>* TypeRegistry::EnumValues(
    std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second.values;
}

const std::string& TypeRegistry::EnumName(std::type_index type) const {
  static const std::string unnamed = "an enumeration";
  auto it = enums_.find(type);
  return it == enums_.end() ? unnamed : it->second.name;
}

}  // namespace Engine
