/*
 * Checks what Main sets up on waking, what its getters give, and how they fail when something is
 * missing. The fixture builds two input templates and then the "Config" asset that refers to them
 * by name. Each test then creates an object with a Main on it and reaches it through
 * Main::Instance().
 */
#include "game/flow/Main.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/components/GameModeController.h"
#include "engine/content/ContentStore.h"
#include "engine/core/Application.h"
#include "engine/core/NullReferenceError.h"
#include "engine/core/WorldInternals.h"
#include "game/GameTypes.h"
#include "game/flow/MixingInput.h"
#include "game/flow/PickFlaskInput.h"
#include "tests/support/TestWorld.h"

namespace {

// The configuration as content gives it, with the two input templates.
class MainTest : public Testing::TestWorld {
 protected:
  MainTest() {
    RegisterGameTypes();
    AddTemplate<PickFlaskInput>("PickFlask");
    AddTemplate<MixingInput>("Mixing");
    AssetFromJson(R"({"type": "Variables", "name": "Config",
        "gameplay": {"pickFlaskInput": {"template": "PickFlask"}, "mixingInput": {"template": "Mixing"}},
        "label": {"fillSpeed": 0.75}})");
  }

  template <class T>
  T& AddTemplate(const std::string& name) {
    // The object goes into the template store, not a scene, and is then listed under its name,
    // which is how the JSON references and Template() find it.
    Engine::SceneObject& root = Engine::WorldInternals::CreateSceneObjectIn(
        world, Engine::WorldInternals::TemplateStore(world), name);
    world.Service<Engine::ContentStore>().AddTemplate(name, root);
    return root.AddComponent<T>();
  }
  Engine::SceneObject* Template(const std::string& name) {
    return world.Service<Engine::ContentStore>().FindTemplate(name);
  }
};

TEST_F(MainTest, WakingFixesTheFrameRateAndFindsTheControllerBesideIt) {
  Engine::SceneObject& main = FromJson(R"({"name": "Main", "components": [
      {"type": "GameModeController"}, {"type": "Main", "variables": {"asset": "Config"}}]})");
  // No frame has been stepped yet, so the rate can only come from waking.
  EXPECT_EQ(Engine::Application::TargetFrameRate(), 60) << "before the first frame";
  EXPECT_EQ(&Main::Instance()->GameController(),
            main.GetComponent<Tavik::Base::GameModeController>());

  const Variables& variables = Main::Instance()->Variables();
  EXPECT_EQ(variables.label.fillSpeed, 0.75f);
  // Comparing pointers shows that the reference leads to the component on the template itself, not
  // to a copy.
  EXPECT_EQ(variables.gameplay.pickFlaskInput.Get(),
            Template("PickFlask")->GetComponent<PickFlaskInput>());
  EXPECT_EQ(variables.gameplay.mixingInput.Get(), Template("Mixing")->GetComponent<MixingInput>());
}

TEST_F(MainTest, WhatMainLacksIsANamedErrorWhenItIsRead) {
  FromJson(R"({"name": "Entry", "components": [{"type": "Main"}]})");
  // A Main lacking both parts still loads; each getter throws when it is called. The lambdas
  // capture nothing, so they convert to plain function pointers.
  struct Case {
    void (*read)();
    const char* error;
  };
  const Case cases[] = {
      {[] { Main::Instance()->Variables(); }, R"(Main on "Entry": no variables set)"},
      {[] { Main::Instance()->GameController(); },
       R"(Main on "Entry": no GameModeController on its object)"},
  };
  for (const Case& c : cases) {
    try {
      c.read();
      ADD_FAILURE() << "no error for " << c.error;
    } catch (const Engine::NullReferenceError& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
    }
  }
}

TEST_F(MainTest, AFirstFrameWithoutAControllerIsReportedByName) {
  FromJson(
      R"({"name": "Entry", "components": [{"type": "Main", "variables": {"asset": "Config"}}]})");
  // The error raised in this frame does not leave Step but ends up in the log as an exception
  // message. The text is searched for, not compared whole, so the log may put more around it.
  Step();
  const std::vector<std::string> errors = logs.Messages(Engine::LogLevel::Exception);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(R"(Main on "Entry": no GameModeController on its object)"),
            std::string::npos)
      << errors[0];
}

}  // namespace
