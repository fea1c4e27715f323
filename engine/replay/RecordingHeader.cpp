/*
 * Converts a recording's header to JSON and back. ToJson writes every field, and FromJson accepts
 * an object only after checking its kind, then its version, then that all keys are there, and then
 * each value through the small readers above it. That order matters: a header of another version
 * is reported as such rather than as lacking a key, and the values are indexed only once their
 * keys are known to exist.
 */
#include "engine/replay/RecordingHeader.h"

#include <charconv>
#include <climits>

#include "engine/core/ScreenSize.h"
#include "engine/core/Ticks.h"

namespace Engine {

namespace {

// Seeds are written as text: every 64-bit value survives any JSON reader.
std::string SeedText(uint64_t seed) {
  return std::to_string(seed);
}

// Accepts only a string that is a whole decimal number: "12x" stops before the x and is refused,
// as are a sign, a space and a value over 64 bits.
bool ReadSeed(const nlohmann::json& json, uint64_t& seed) {
  if (!json.is_string()) return false;
  const std::string& text = json.get_ref<const std::string&>();
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
}

// Both bounds are allowed. The range is checked in 64 bits before narrowing, so 4294967297 is
// refused for an int instead of turning into 1. A number written as 3.0 is no integer here, and
// `value` is untouched on failure.
template <class T>
bool ReadInteger(const nlohmann::json& json, T& value, T low, T high) {
  if (!json.is_number_integer()) return false;
  const int64_t read = json.get<int64_t>();
  if (read < static_cast<int64_t>(low) || read > static_cast<int64_t>(high)) return false;
  value = static_cast<T>(read);
  return true;
}

bool ReadArgs(const nlohmann::json& json, std::vector<std::string>& args) {
  if (!json.is_array()) return false;
  for (const nlohmann::json& arg : json) {
    if (!arg.is_string()) return false;
    args.push_back(arg.get<std::string>());
  }
  return true;
}

bool ReadPlayer(const nlohmann::json& json, std::optional<RecordingHeader::Player>& player) {
  // ToJson writes null when no built-in player took part, so null is a success that leaves
  // `player` as it was.
  if (json.is_null()) return true;
  RecordingHeader::Player read;
  if (!json.is_object() || !json.contains("seed") || !json.contains("levels") ||
      !ReadSeed(json["seed"], read.seed) || !ReadInteger(json["levels"], read.levels, 0, 1 << 30))
    return false;
  player = read;
  return true;
}

}  // namespace

nlohmann::json RecordingHeader::ToJson() const {
  // The JSON library makes an object of a braced list whose elements are all pairs starting with a
  // string; {width, height} starts with a number and so becomes an array.
  nlohmann::json json = {
      {"recording", kKind},        {"version", kVersion}, {"seed", SeedText(seed)},
      {"content", contentHash},    {"args", args},        {"progress", progress},
      {"screen", {width, height}}, {"player", nullptr},   {"digestEvery", digestEvery}};
  if (player) json["player"] = {{"seed", SeedText(player->seed)}, {"levels", player->levels}};
  return json;
}

bool RecordingHeader::FromJson(const nlohmann::json& json, RecordingHeader& header,
                               std::string& error) {
  const auto kind = json.is_object() ? json.find("recording") : json.end();
  if (kind == json.end() || !kind->is_string() || *kind != kKind) {
    error = "it is no recording of this game";
    return false;
  }
  // A missing version becomes a null value, which the reference keeps alive, and the message then
  // says "null".
  const nlohmann::json& version = json.contains("version") ? json["version"] : nlohmann::json();
  if (!version.is_number_integer() || version.get<int64_t>() != kVersion) {
    error = "it was written in format version " + version.dump() + "; this program reads version " +
            std::to_string(kVersion);
    return false;
  }
  // `json` is const, and indexing a const object by a key it lacks is undefined behaviour, so each
  // key is looked for first.
  for (const char* key :
       {"seed", "content", "args", "progress", "screen", "player", "digestEvery"}) {
    if (!json.contains(key)) {
      error = std::string("its header has no \"") + key + "\"";
      return false;
    }
  }
  const nlohmann::json& screen = json["screen"];
  // The checks stop at the first failure, so the screen is indexed only when it is an array of
  // two. The fields read before a failure stay set in `header`, so a caller must not use it after
  // false.
  const bool ok = ReadSeed(json["seed"], header.seed) && json["content"].is_string() &&
                  ReadArgs(json["args"], header.args) && json["progress"].is_object() &&
                  screen.is_array() && screen.size() == 2 &&
                  ReadInteger(screen[0], header.width, 1, INT_MAX) &&
                  ReadInteger(screen[1], header.height, 1, INT_MAX) &&
                  ReadPlayer(json["player"], header.player) &&
                  ReadInteger(json["digestEvery"], header.digestEvery, int64_t{0}, kEndOfTime);
  if (!ok) {
    error = "its header does not read";
    return false;
  }
  if (header.width > ScreenSize::kMaxSide || header.height > ScreenSize::kMaxSide) {
    error = "its screen of " + std::to_string(header.width) + "x" + std::to_string(header.height) +
            " pixels is larger than the largest, " + std::to_string(ScreenSize::kMaxSide) + "x" +
            std::to_string(ScreenSize::kMaxSide);
    return false;
  }
  header.contentHash = json["content"].get<std::string>();
  header.progress = json["progress"];
  return true;
}

}  // namespace Engine
