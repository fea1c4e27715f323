#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Engine {

// The saved progress a recorded run started from: the files at the top of its data folder,
// as {"file name": "its text", ...}. A replay restores them into a folder of its own, so it
// starts where the recorded run did and never touches the player's real saves.
class DataSnapshot {
 public:
  // Files bigger than this are left out (no save file may be bigger, see SaveFile).
  static constexpr std::uintmax_t kMaxFileSize = 16u * 1024u * 1024u;

  // The files of `folder`; none when it does not exist. Files whose bytes are not text (not
  // UTF-8) are left out: they are no saves the game could read.
  static nlohmann::json Take(const std::string& folder);
  // Writes the files into `folder`, which must exist. std::runtime_error for a name that is
  // not a plain file name (empty, ".", "..", a separator), a content that is not text, or a
  // file that cannot be written: a recording names no file outside the folder.
  static void Restore(const nlohmann::json& snapshot, const std::string& folder);
};

}  // namespace Engine
