/*
 * Turns the compiler's mangled type name into the short name content uses. ContentName demangles
 * it and passes it through WithoutQualifiers, falling back to the raw mangled name when demangling
 * fails.
 */
#include "engine/content/ContentName.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace Engine {

std::string ContentName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so it must be released with free, not delete.
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return WithoutQualifiers(status == 0 && demangled ? demangled.get() : type.name());
}

std::string WithoutQualifiers(std::string_view name) {
  static constexpr std::string_view kAnonymous = "(anonymous namespace)";
  std::string out;
  // For "Engine::Singleton<Engine::UiManager>", '<' moves this to 10, so the second "::" cuts only
  // the inner "Engine".
  size_t wordStart = 0;  // where the identifier being copied began in `out`
  for (size_t i = 0; i < name.size(); ++i) {
    if (name.substr(i, kAnonymous.size()) == kAnonymous) {
      i += kAnonymous.size() - 1;
      continue;
    }
    if (name.substr(i, 2) == "::") {
      out.resize(wordStart);  // what came before was a qualifier
      ++i;
      continue;
    }
    const char c = name[i];
    out += c;
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') wordStart = out.size();
  }
  return out;
}

}  // namespace Engine
