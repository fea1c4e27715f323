#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace Engine {
class World;
}

// Starts the game as the program does, up to its first frame: registers the game's classes
// (once in a program), makes a world (the current one) with the run's settings (editor or not, the
// data folder, the seed), its render service drawing to the null backend until a window exists,
// reads the player's sound and vibration switches, loads the content folder (a line on `out` says
// how many assets), chooses the language and starts the first scene. The program and the benchmark of the game's frames
// both start it here, so that what is timed is what is played.
class GameStartup {
 public:
  static constexpr const char* kFirstScene = "Loading";

  // Runs once the world's data folder is set, before the game reads anything from it or from
  // the content folder it is given; false stops the start.
  using BeforeGame = std::function<bool(const std::string& contentFolder)>;

  // The started world; nullptr when `beforeGame` refused (it tells why) or the content is
  // broken (its problems told on `err`).
  static std::unique_ptr<Engine::World> Start(const AppOptions& options, std::ostream& out,
                                              std::ostream& err,
                                              const BeforeGame& beforeGame = nullptr);
  // The content folder of the run: the one given, or the shipped game's.
  static std::string ContentFolder(const AppOptions& options);

 private:
  // The language the game shows: --lang, else the player's choice in the settings, else the
  // first of the device's preferred languages that has a table, else English.
  static void ChooseLanguage(Engine::World& world, const AppOptions& options);
  static bool LoadContent(Engine::World& world, const std::string& folder, std::ostream& out,
                          std::ostream& err);
};
