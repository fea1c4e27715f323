#include "base/core/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tavik::Base {

namespace {

std::string Demangled(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

}  // namespace

std::string ClassName(const std::type_info& type) {
  const std::string full = Demangled(type.name());
  // Qualifiers inside template arguments belong to the arguments: only those before the
  // first '<' are stripped.
  const size_t arguments = full.find('<');
  const size_t lastColon = full.rfind("::", arguments);
  return lastColon == std::string::npos ? full : full.substr(lastColon + 2);
}

}  // namespace Tavik::Base
