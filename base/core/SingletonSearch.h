#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Tavik::Base {

// Picks the one instance of a singleton class out of what a search of the world found,
// reporting a missing or ambiguous instance in the error log. Main thread only.
class SingletonSearch {
 public:
  SingletonSearch() = delete;

  // The first candidate, or nullptr when there is none. Several candidates are listed in
  // the log, numbered from 1 in the order found, by the name of each candidate (a
  // component's scene object, or an asset); the first is still returned.
  template <class T>
  static T* First(const std::vector<T*>& candidates) {
    if (candidates.empty()) {
      ReportNone();
      return nullptr;
    }
    if (candidates.size() > 1) {
      ReportSeveral();
      for (size_t i = 0; i < candidates.size(); ++i)
        ReportCandidate(i + 1, candidates[i]->Name());
    }
    return candidates.front();
  }

 private:
  static void ReportNone();
  static void ReportSeveral();
  static void ReportCandidate(size_t number, const std::string& name);
};

}  // namespace Tavik::Base
