#include "base/core/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tavik::Base {

std::string FullClassName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

std::string ClassName(const std::type_info& type) {
  const std::string full = FullClassName(type);
  // Qualifiers inside template arguments belong to the arguments: only those before the
  // first '<' are stripped.
  const size_t arguments = full.find('<');
  const size_t lastColon = full.rfind("::", arguments);
  return lastColon == std::string::npos ? full : full.substr(lastColon + 2);
}

}  // namespace Tavik::Base
