#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Engine {

// What Application reports of the running program; each world holds its own.
struct ApplicationSettings {
  int targetFrameRate = -1;  // -1: as fast as it can
  bool editor = false;
  bool quitRequested = false;
  std::optional<std::string> dataPath;  // unset: the user's data folder
  bool vibrationOn = true;              // the player's switch
  std::function<void(float)> vibrator;  // the platform's buzz, for seconds; empty: none
};

}  // namespace Engine
