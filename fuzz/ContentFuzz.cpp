// One content file of the kind POTION_FUZZ_SLOT names (an asset, a template or the scene
// "Main"), loaded as the only file of a content folder. Content without problems is then put
// to work: the scene loaded, the templates instantiated, and a few frames stepped.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"
#include "fuzz/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzSetup& setup = FuzzSetup::Instance();
  setup.WriteOnly("content/" POTION_FUZZ_SLOT, data, size);
  Engine::World world;
  Engine::Application::SetPersistentDataPath((setup.Folder() / "data").string());
  Engine::Random::InitState(1);
  if (!Engine::ContentLoader::LoadFolder(world, setup.Folder() / "content").empty()) return 0;
  Engine::Scenes::Load("Main");
  // Copied first: instantiating must not change the templates, but the list is not ours.
  const std::vector<Engine::Transform*> templates =
      Engine::WorldInternals::TemplateStore(world).Roots();
  for (Engine::Transform* root : templates)
    Engine::Instantiate(root->GetSceneObject());
  for (int frame = 0; frame < 3; ++frame)
    world.Step(1.0f / 60.0f);
  return 0;
}
