#include "game/LoadScene.h"

#include "engine/content/ClassBuilder.h"
#include "engine/content/Scenes.h"

void LoadScene::FirstFrame() {
  StartRoutine(LoadSceneAsync());
}

Engine::Routine LoadScene::LoadSceneAsync() {
  const std::shared_ptr<Engine::SceneLoad> load = Engine::Scenes::LoadInBackground("Main", true);
  // The main scene replaces this one when it starts, and this routine ends with it.
  while (load && !load->IsDone())
    co_await Engine::NextFrame();
}
