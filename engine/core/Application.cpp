/*
 * Static access to the settings and behaviour runner of the current world. Nothing is stored here,
 * so after a switch of the current world the same calls read and change another world's values.
 */
#include "engine/core/Application.h"

#include <cstdlib>

#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace Engine {

namespace {
ApplicationSettings& AppSettingsNow() {
  return World::Current().AppSettings();
}
}  // namespace

int Application::TargetFrameRate() {
  return AppSettingsNow().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
  AppSettingsNow().targetFrameRate = fps;
}
bool Application::IsEditor() {
  return AppSettingsNow().editor;
}
void Application::SetIsEditor(bool editor) {
  AppSettingsNow().editor = editor;
}

// The first source that is set wins: the override, then XDG_DATA_HOME, then HOME. An empty
// variable counts as unset, so with both empty the result is "./.local/share/potion-shop". The
// folder is only named here, not created.
std::string Application::PersistentDataPath() {
  if (AppSettingsNow().dataPath) return *AppSettingsNow().dataPath;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/potion-shop";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/potion-shop";
}

void Application::SetPersistentDataPath(std::string path) {
  AppSettingsNow().dataPath = std::move(path);
}

void Application::NotifyPaused(bool paused) {
  WorldInternals::Runner(World::Current()).NotifyPaused(paused);
}

void Application::NotifyQuitting() {
  WorldInternals::Runner(World::Current()).NotifyQuitting();
}

void Application::Quit() {
  AppSettingsNow().quitRequested = true;
}
bool Application::QuitRequested() {
  return AppSettingsNow().quitRequested;
}
}  // namespace Engine
