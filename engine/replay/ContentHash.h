#pragma once

#include <string>

namespace Engine {

// A stable hash of a content folder: every regular file below it, in the sorted order of
// their paths relative to it ('/' between folders), each path and its bytes. The same
// content hashes the same on every machine; any changed, added, removed or renamed file
// changes it. 64-bit FNV-1a as 16 hex digits: it tells content apart, it is no signature.
class ContentHash {
 public:
  // std::runtime_error when the folder or one of its files cannot be read.
  static std::string Of(const std::string& folder);
};

}  // namespace Engine
