#pragma once

#include <cstdlib>
#include <string>

namespace Testing {

// A folder of the source tree (content, a test's shop), found through POTION_SOURCE_DIR,
// which CTest sets; relative to the working folder without it.
inline std::string SourceFolder(const std::string& folder) {
  const char* source = std::getenv("POTION_SOURCE_DIR");
  return std::string(source ? source : ".") + "/" + folder;
}

}  // namespace Testing
