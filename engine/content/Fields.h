#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Engine {

class CopyContext;
class Object;
class ReadContext;
class ReferenceResolver;
class TypeInfo;

// Reads, resolves, copies and writes the registered fields of one instance of a class, as
// its description lists them. `object` is the class's view of the instance (TypeInfo::Cast).
class Fields {
 public:
  // A value held inside a field: what it names is resolved with the field that holds it.
  static void Read(const TypeInfo& type, void* object, const nlohmann::json& json,
                   ReadContext& context);
  // An object's own fields, skipping `reservedKeys`; each field that names something is
  // deferred to ReadContext::ResolveAll.
  static void ReadObject(const TypeInfo& type, Object& object, const nlohmann::json& json,
                         ReadContext& context, const std::vector<std::string>& reservedKeys);
  static void Resolve(const TypeInfo& type, void* object, const nlohmann::json& json,
                      const ReferenceResolver& resolver, ReadContext& context);
  static void Copy(const TypeInfo& type, void* copy, const void* original,
                   const CopyContext& context);
  static nlohmann::json Write(const TypeInfo& type, const void* object);
};

}  // namespace Engine
