/*
 * Runs the loading scene frame by frame and checks that its bar grows with the load until the main
 * scene takes its place. The fixture stages the main scene and limits the work done per frame, so
 * the load is spread over several frames that the test can sample.
 */
#include "game/flow/LoadScene.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/content/ContentStore.h"
#include "engine/content/LoadWork.h"
#include "engine/content/Scenes.h"
#include "engine/ui/Image.h"
#include "game/GameTypes.h"
#include "tests/support/TestWorld.h"

namespace {

// A main scene of ten objects, made two a frame, and the loading scene's bar.
class LoadSceneTest : public Testing::TestWorld {
 protected:
  LoadSceneTest() {
    RegisterGameTypes();
    Engine::Scene& main = Staged("Main");
    for (int i = 0; i < 10; ++i)
      CreateIn(main, "Part");
    Engine::ContentStore& content = world.Service<Engine::ContentStore>();
    content.AddScene("Main", main);
    // Two of its objects' making a frame.
    content.SetLoadBudget(2 * Engine::LoadWork::Of(main.Roots().front()->GetSceneObject()).make);
  }
};

TEST_F(LoadSceneTest, TheBarFollowsTheLoadEveryFrameUntilTheMainSceneReplacesIt) {
  // The bar starts half full, so a first reading of 0 shows that the loader set it.
  Engine::SceneObject& loader = FromJson(R"({"name": "Loader", "components": [
      {"type": "LoadScene", "barFill": {"object": "Loader/Bar"}}],
      "children": [{"name": "Bar", "components": [{"type": "Image", "fillAmount": 0.5}]}]})");
  // Empties itself when the loading scene is destroyed, which ends the loop below.
  const Engine::Ref<Engine::Image> bar(
      loader.GetTransform().Find("Bar")->GetSceneObject().GetComponent<Engine::Image>());
  std::vector<float> fills;
  for (int frame = 0; frame < 20 && bar; ++frame) {
    Step();
    // Asked again after the step, because that step may have removed the bar.
    if (bar) fills.push_back(bar->FillAmount());
  }
  EXPECT_FALSE(bar) << "the loading scene is gone";
  // Ten objects at two a frame take about five frames; fewer than four readings would mean the
  // load was not spread.
  ASSERT_GE(fills.size(), 4u);
  EXPECT_EQ(fills.front(), 0.0f) << "nothing made before the first frame's load step";
  for (size_t i = 1; i < fills.size(); ++i) {
    EXPECT_GT(fills[i], fills[i - 1]) << "frame " << i;
    EXPECT_LT(fills[i], 1.0f) << "frame " << i;
  }
}

}  // namespace
