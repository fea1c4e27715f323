#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// What a recording starts with, on its first line as one JSON object: what a replay needs to
// start the same run again. `progress` holds the files of the data folder at the start (see
// DataSnapshot); `player` the built-in player's seed and levels when it played.
struct RecordingHeader {
  static constexpr int kVersion = 2;
  static constexpr const char* kKind = "potion-shop recording";

  struct Player {
    uint64_t seed = 0;
    int levels = 0;
  };

  uint64_t seed = 0;
  std::string contentHash;
  std::vector<std::string> args;
  nlohmann::json progress = nlohmann::json::object();
  int width = 0;  // the screen at the start, in pixels
  int height = 0;
  std::optional<Player> player;
  int64_t digestEvery = 0;  // 0: no digests

  nlohmann::json ToJson() const;
  // false with `error` when `json` is no header of this version.
  static bool FromJson(const nlohmann::json& json, RecordingHeader& header, std::string& error);
};

}  // namespace Engine
