#pragma once

#include <string>
#include <vector>

namespace Engine {

// The languages the device's user prefers, first the most preferred, as BCP 47 tags
// ("de-AT"): the system's list on a desktop or phone, the page's navigator.languages in a
// browser (both through SDL). Empty when the platform names none.
class PreferredLanguages {
 public:
  static std::vector<std::string> Read();
};

}  // namespace Engine
