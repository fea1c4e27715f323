#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Engine {

class CopyContext;
class ReadContext;
class ReferenceResolver;

// One registered field. `object` points at an instance of the class that declared it.
// Reading takes what the JSON holds at once; what it names (references, event bindings)
// is filled in by `resolve` once everything named exists. The content layer makes these.
struct FieldInfo {
  std::string name;
  std::function<void(void* object, const nlohmann::json& value, ReadContext& context)> read;
  std::function<void(void* object, const nlohmann::json& value, const ReferenceResolver& resolver,
                     ReadContext& context)>
      resolve;
  std::function<void(void* copy, const void* original, const CopyContext& context)> copy;
  std::function<nlohmann::json(const void* object)> write;
};

}  // namespace Engine
