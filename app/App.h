#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace Engine {
class World;
}

// Runs the game: loads the content, starts the loading scene and steps frames, telling
// `out` what happens (scenes starting, the end of the run). Returns the exit status:
// 0 when it ran, 2 when the content is broken.
class App {
 public:
  App(AppOptions options, std::ostream& out, std::ostream& err);
  int Run();

  static constexpr const char* kFirstScene = "Loading";
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

 private:
  bool LoadContent(Engine::World& world);
  void ReportSceneChanges(Engine::World& world);
  void ReportEnd(Engine::World& world, int64_t frames);

  AppOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  std::vector<std::string> sceneNames_;
};
