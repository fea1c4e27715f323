#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/BoundedJson.h"
#include "engine/content/ContentProblem.h"

namespace Engine {

// Finds and parses the JSON files of one part of a content folder, within fixed limits, so
// that no file a modder or an attacker puts there can crash the loader or exhaust memory:
// each problem (a folder that cannot be listed, a link that goes round in a loop, a ".json"
// that is not a file, a file that cannot be read, is too big, is not JSON or passes a limit)
// is reported with the file's name and the file left out.
class ContentFiles {
 public:
  static constexpr std::uintmax_t kMaxFileSize = 16u * 1024u * 1024u;
  static constexpr std::size_t kMaxString = 1024u * 1024u;

  struct File {
    std::string name;  // relative to the content folder, for messages
    std::string stem;
    nlohmann::json json;
  };

  // The ".json" files in `folder`/`sub` (and its subfolders when `recursive`), sorted by
  // path so that every machine loads them in the same order. Links to folders are not
  // followed. A missing `sub` holds no files.
  static std::vector<File> Read(const std::filesystem::path& folder, const std::string& sub,
                                bool recursive, ContentProblems& problems);

 private:
  static std::vector<std::filesystem::path> List(const std::filesystem::path& folder,
                                                 const std::filesystem::path& dir, bool recursive,
                                                 ContentProblems& problems);
  static bool Parse(const std::filesystem::path& path, nlohmann::json& json,
                    BoundedJson::Refusal& refusal);
};

}  // namespace Engine
