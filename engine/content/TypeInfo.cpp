/*
 * Describes classes to the content code and keeps the table of those descriptions. A TypeInfo is
 * found in the registry by name or C++ type, and its field accessors then read, copy or write an
 * instance through an untyped pointer. Descriptions link to their base class by pointer and are
 * compared by address, so they must stay where they are once registered.
 */
#include "engine/content/TypeInfo.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/ReadContext.h"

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

// Unlike fields_, methods_ holds no inherited entries, so the search climbs the bases. It starts
// at the class itself, so a method there hides one of the same name in a base.
const MethodInfo* TypeInfo::FindMethod(const std::string& name) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    for (const MethodInfo& method : t->methods_) {
      if (method.name == name) return &method;
    }
  }
  return nullptr;
}

void TypeInfo::ReadFields(void* object, const nlohmann::json& json, ReadContext& context,
                          const std::vector<std::string>& reservedKeys) const {
  if (!json.is_object()) {
    context.Error("expected an object, got " + Describe(json));
    return;
  }
  // Goes by the keys of the JSON, not by the fields, so a field the JSON leaves out is not
  // touched. An unknown key is reported and the rest are still read.
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (std::find(reservedKeys.begin(), reservedKeys.end(), it.key()) != reservedKeys.end())
      continue;
    ReadContext::Scope scope(context, it.key());
    const FieldInfo* field = FindField(it.key());
    if (!field) {
      context.Error("unknown field \"" + it.key() + "\" of " + name_);
      continue;
    }
    field->read(object, it.value(), context);
  }
}

void TypeInfo::CopyFields(void* copy, const void* original, const CopyContext& context) const {
  for (const FieldInfo& field : fields_)
    field.copy(copy, original, context);
}

nlohmann::json TypeInfo::WriteFields(const void* object) const {
  nlohmann::json json = nlohmann::json::object();
  for (const FieldInfo& field : fields_)
    json[field.name] = field.write(object);
  return json;
}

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
  // Both keys are checked before anything is stored, so a refused registration leaves the tables
  // as they were.
  if (byName_.count(type->name_) || byType_.count(type->type_)) {
    throw std::logic_error("TypeRegistry::Add(): \"" + type->name_ + "\" is registered twice");
  }
  TypeInfo& added = *type;
  byName_[added.name_] = &added;
  byType_.emplace(added.type_, &added);
  // Moving the unique_ptr does not move the TypeInfo, so the pointers in both maps and the
  // returned reference stay valid, also when types_ grows.
  types_.push_back(std::move(type));
  return added;
}

void TypeRegistry::AddEnum(std::type_index type, std::string name,
                           std::vector<std::pair<std::string, int64_t>> values) {
  // Adding the same enumeration again replaces its name and values, where Add would throw.
  enums_[type] = EnumInfo{std::move(name), std::move(values)};
}

const std::vector<std::pair<std::string, int64_t>>* TypeRegistry::EnumValues(
    std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second.values;
}

const std::string& TypeRegistry::EnumName(std::type_index type) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string unnamed = "an enumeration";
  auto it = enums_.find(type);
  return it == enums_.end() ? unnamed : it->second.name;
}

}  // namespace Engine
