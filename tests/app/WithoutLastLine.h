#pragma once

#include <string>

namespace Testing {

// A run's printed lines but the last, which says how its recording or replay went: what a
// replay prints otherwise matches what its recorded run printed.
inline std::string WithoutLastLine(const std::string& out) {
  const size_t end = out.rfind('\n', out.size() >= 2 ? out.size() - 2 : 0);
  return end == std::string::npos ? "" : out.substr(0, end + 1);
}

}  // namespace Testing
