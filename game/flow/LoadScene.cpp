#include "game/flow/LoadScene.h"

#include "engine/content/ClassBuilder.h"
#include "engine/content/SceneLoad.h"
#include "engine/content/Scenes.h"
#include "engine/ui/Image.h"
#include "game/core/Required.h"

void LoadScene::Reflect(Engine::ClassBuilder<LoadScene>& c) {
  c.Field("barFill", &LoadScene::barFill);
}

void LoadScene::FirstFrame() {
  StartRoutine(LoadSceneAsync());
}

Engine::Routine LoadScene::LoadSceneAsync() {
  const std::shared_ptr<Engine::SceneLoad> load = Engine::Scenes::LoadInBackground("Main", true);
  // The bar is not filled at the end: the main scene replaces this one when it starts, and
  // this routine ends with it.
  while (load && !load->IsDone()) {
    Required(barFill, *this, "no barFill set").SetFillAmount(load->Progress());
    co_await Engine::NextFrame();
  }
}
