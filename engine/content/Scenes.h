#pragma once

#include <memory>
#include <string>

#include "engine/content/SceneLoad.h"

namespace Engine {

// Loads the content's scenes by name into the current world; a background load spends the
// world's budget per frame (ContentStore::SetLoadBudget). In single mode the scenes
// loaded before are destroyed when the new one starts (objects kept across scene loads
// survive); otherwise the new scene is added beside them.
class Scenes {
 public:
  // Starts building the scene over the next frames; nullptr (and an error log) when the
  // content has no scene of that name.
  static std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name, bool single = true);
  // Builds and starts the scene now; false (and an error log) when there is no such scene.
  static bool Load(const std::string& name, bool single = true);
  static bool Exists(const std::string& name);
};

}  // namespace Engine
