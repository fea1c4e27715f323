#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/content/ContentProblem.h"
#include "engine/culture/Strings.h"

namespace Engine {

class ReadContext;

// Reads a content folder's string tables, strings/LANG.json, into Strings: each an object of
// texts by their English key, a value either the text or, for a format with a number, its
// forms by plural category ({"one": "{0} coin", "other": "{0} coins"}; "other" is required).
// A bad entry is a problem of its file. A language lacking texts English has is no problem:
// those read in English, and one warning at load names them.
class StringFiles {
 public:
  static void Load(const std::filesystem::path& folder, ContentProblems& problems);
  // One table from its JSON; problems go to `context`.
  static Strings::Table Read(const nlohmann::json& json, ReadContext& context);

 private:
  static bool ReadEntry(const nlohmann::json& value, Strings::Entry& entry,
                        ReadContext& context);
  static void WarnMissing();
};

}  // namespace Engine
