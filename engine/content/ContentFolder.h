#pragma once

#include <filesystem>

namespace Engine {

// Where files that content names (pictures) are looked up: the folder last loaded by
// ContentLoader::LoadFolder, the working directory until then. Main thread only.
class ContentFolder {
 public:
  static const std::filesystem::path& Get();
  static void Set(std::filesystem::path folder);
};

}  // namespace Engine
