#pragma once

#include <any>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Engine {

class Object;
class ReadContext;
class ReferenceResolver;

// One registered operation that content may bind an event to.
struct MethodInfo {
  std::string name;
  int arity = 0;
  // A std::function<void(Object&, P...)> for the operation's exact parameters P.
  std::any call;
  // Binds the operation to constant arguments read from JSON and resolved at once (it is
  // called while references are resolved); empty on a problem.
  std::function<std::function<void(Object&)>(
      const nlohmann::json& arguments, const ReferenceResolver& resolver, ReadContext& context)>
      bindConstants;
};

}  // namespace Engine
