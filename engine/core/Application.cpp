#include "engine/core/Application.h"

#include <cstdlib>

#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace Engine {

namespace {
ApplicationSettings& State() {
  return World::Current().AppSettings();
}
}  // namespace

int Application::TargetFrameRate() {
  return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
  State().targetFrameRate = fps;
}
bool Application::IsEditor() {
  return State().editor;
}
void Application::SetIsEditor(bool editor) {
  State().editor = editor;
}

std::string Application::PersistentDataPath() {
  if (State().dataPath) return *State().dataPath;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/potion-shop";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/potion-shop";
}

void Application::SetPersistentDataPath(std::string path) {
  State().dataPath = std::move(path);
}

void Application::NotifyPaused(bool paused) {
  WorldInternals::Runner(World::Current()).NotifyPaused(paused);
}

void Application::NotifyQuitting() {
  WorldInternals::Runner(World::Current()).NotifyQuitting();
}

void Application::Quit() {
  State().quitRequested = true;
}
bool Application::QuitRequested() {
  return State().quitRequested;
}
}  // namespace Engine
