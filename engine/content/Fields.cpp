/*
 * Carries registered fields between JSON, an instance and its copy by calling the functions each
 * field's description holds. Reading follows the keys of the JSON, so a field the JSON leaves out
 * is not touched, while copying and writing go through the type's whole field list. References
 * take two passes: ReadObject defers the fields whose read marked something unresolved, and
 * ReadContext::ResolveAll later runs their resolve function.
 */
#include "engine/content/Fields.h"

#include <algorithm>

#include "engine/content/ReadContext.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

namespace {

// Calls `read` for every key that names a field, at that key's path; reports the others.
template <class F>
void ForEachField(const TypeInfo& type, const nlohmann::json& json, ReadContext& context,
                  const std::vector<std::string>& reservedKeys, F&& read) {
  if (!json.is_object()) {
    context.Error("expected an object, got " + Describe(json));
    return;
  }
  for (auto it = json.begin(); it != json.end(); ++it) {
    // Tested before the lookup, so a reserved key is neither read nor reported, even if a field
    // bears the same name.
    if (std::find(reservedKeys.begin(), reservedKeys.end(), it.key()) != reservedKeys.end())
      continue;
    const FieldInfo* field = type.FindField(it.key());
    if (!field && context.PassesOverUnknownFields()) continue;
    // Opened before the error below so that the reported path ends in the unknown key itself.
    ReadContext::Scope scope(context, it.key());
    if (!field) {
      context.Error("unknown field \"" + it.key() + "\" of " + type.Name());
      continue;
    }
    read(*field, it.value());
  }
}

}  // namespace

void Fields::Read(const TypeInfo& type, void* object, const nlohmann::json& json,
                  ReadContext& context) {
  ForEachField(type, json, context, {}, [&](const FieldInfo& field, const nlohmann::json& value) {
    field.read(object, value, context);
  });
}

void Fields::ReadObject(const TypeInfo& type, Object& object, const nlohmann::json& json,
                        ReadContext& context, const std::vector<std::string>& reservedKeys) {
  void* view = type.Cast(object);
  ForEachField(type, json, context, reservedKeys,
               [&](const FieldInfo& field, const nlohmann::json& value) {
                 // Drops a mark left by an earlier read; otherwise this field could be deferred
                 // for another's reference.
                 context.TakeUnresolved();
                 field.read(view, value, context);
                 // A value nested through Read leaves its mark standing, so the outer field is
                 // deferred whole, with all its JSON.
                 if (context.TakeUnresolved()) context.Defer(object, type, field, value);
               });
}

void Fields::Resolve(const TypeInfo& type, void* object, const nlohmann::json& json,
                     const ReferenceResolver& resolver, ReadContext& context) {
  // Problems of the JSON itself were reported when it was read.
  if (!json.is_object()) return;
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (const FieldInfo* field = type.FindField(it.key())) {
      ReadContext::Scope scope(context, it.key());
      field->resolve(object, it.value(), resolver, context);
    }
  }
}

void Fields::Copy(const TypeInfo& type, void* copy, const void* original,
                  const CopyContext& context) {
  for (const FieldInfo& field : type.Fields())
    field.copy(copy, original, context);
}

nlohmann::json Fields::Write(const TypeInfo& type, const void* object) {
  nlohmann::json json = nlohmann::json::object();
  for (const FieldInfo& field : type.Fields())
    json[field.name] = field.write(object);
  return json;
}

}  // namespace Engine
