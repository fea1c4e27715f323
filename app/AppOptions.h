#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/autoplay/Brewing.h"

// The command line of the potion-shop program.
struct AppOptions {
  bool help = false;
  bool headless = false;
  bool editor = false;
  bool autoplay = false;  // also without a display, and headless
  int64_t frames = -1;    // -1: until the built-in player has played its levels, or the window
                          // is closed
  int levels = -1;        // level ends the built-in player plays; -1: 1 headless, no limit in
                          // a window
  uint64_t seed = 1;
  Brewing brewing = Brewing::Right();  // how the built-in player brews (--brew)
  bool seedGiven = false;  // a replay keeps the recorded seed unless one is given
  std::string contentDir;  // empty: the content folder of the source tree
  std::string dataDir;     // empty: the platform's persistent data path
  std::string screenshot;  // empty: none; else a PNG written after the last frame
  std::string audioOut;    // empty: none; else the WAV file the run's mix is written to
  std::string language;    // empty: the player's choice, else the device's; else a BCP 47 tag
  int width = 540;         // of the window, in points
  int height = 960;
  std::string record;             // empty: none; else the recording written of the run
  std::string replay;             // empty: none; else the recording the run replays
  int64_t digest = 0;             // 0: none; else a state digest every this many frames
  std::vector<std::string> args;  // as given, for a recording to keep

  // Reads the arguments after the program name; false with a message on a bad one.
  static bool Parse(const std::vector<std::string>& args, AppOptions& options, std::string& error);
  static std::string Usage();
};
