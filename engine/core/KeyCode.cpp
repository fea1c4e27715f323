/*
 * Converts between key codes and the names used in content, with one table indexed by enum value
 * serving both directions.
 */
#include "engine/core/KeyCode.h"

#include <array>

namespace Engine {

// Entry n names the enumerator with value n, so both lists must keep the same order. A name left
// out at the end would compile and read as an empty string.
static constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kNames = {
    "None",      "A",         "B",          "C",           "D",
    "E",         "F",         "G",          "H",           "I",
    "J",         "K",         "L",          "M",           "N",
    "O",         "P",         "Q",          "R",           "S",
    "T",         "U",         "V",          "W",           "X",
    "Y",         "Z",         "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",    "Alpha4",    "Alpha5",     "Alpha6",      "Alpha7",
    "Alpha8",    "Alpha9",    "Space",      "Return",      "Escape",
    "Backspace", "Tab",       "LeftArrow",  "RightArrow",  "UpArrow",
    "DownArrow", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "Back"};

std::string_view ToString(KeyCode key) {
  const auto index = static_cast<size_t>(key);
  // Count and values outside the enum, negative ones included after the cast, read as "None".
  return index < kNames.size() ? kNames[index] : "None";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<KeyCode>(i);
  }
  return std::nullopt;
}

}  // namespace Engine
