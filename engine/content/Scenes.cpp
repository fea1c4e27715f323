/*
 * Finds scenes by name in the current world's ContentStore and creates their loads; an immediate
 * load is a background one finished on the spot.
 */
#include "engine/content/Scenes.h"

#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

bool Scenes::Exists(const std::string& name) {
  return World::Current().Service<ContentStore>().FindScene(name) != nullptr;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const std::string& name, bool single) {
  World& world = World::Current();
  Scene* prototype = world.Service<ContentStore>().FindScene(name);
  if (!prototype) {
    Log::Error("Scene \"" + name + "\" does not exist in the content");
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>(world, *prototype, single);
  world.Service<ContentStore>().KeepLoad(load);
  return load;
}

bool Scenes::Load(const std::string& name, bool single) {
  std::shared_ptr<SceneLoad> load = LoadInBackground(name, single);
  // Null means the name was not found, which LoadInBackground has already logged; otherwise the
  // scene has started when this returns.
  if (load) load->Finish();
  return load != nullptr;
}

}  // namespace Engine
