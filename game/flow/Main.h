#pragma once

#include "base/components/GameModeController.h"
#include "engine/core/Ref.h"
#include "game/core/GameSettings.h"
#include "game/flow/TestVariables.h"
#include "game/flow/Variables.h"

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

// The main scene's entry: fixes the frame rate and finds the game-mode controller on its own
// object when it wakes, enters the level mode on its first frame (every mode of the scene is
// registered by then), and carries the configuration everything else reads through
// Main::Instance()->Variables(); the folders below the flow reach it as GameSettings.
class Main : public GameSettings {
 public:
  using Super = Engine::Behaviour;
  static constexpr int kTargetFrameRate = 60;

  // The instance, searched for as any singleton's is; a GameSettings is always a Main.
  static Main* Instance() { return static_cast<Main*>(GameSettings::Instance()); }
  // The instance as it stands, without a search.
  static Main* Existing() { return static_cast<Main*>(GameSettings::Existing()); }

  // The configuration set in content; NullReferenceError naming this object when none is.
  const ::Variables& Variables() const;
  const LabelVars& LabelSettings() const override { return Variables().label; }
  // The controller on Main's own object, found when it woke; NullReferenceError naming this
  // object when there is none.
  Tavik::Base::GameModeController& GameController() const;
  // The test asset set in content, or nullptr; nothing reads it.
  const ::TestVariables* TestVariables() const { return testVariables.Get(); }

  static void Reflect(Engine::ClassBuilder<Main>& c);

 protected:
  void OnAwake() override;
  void FirstFrame() override;

 private:
  Engine::Ref<::Variables> variables;
  Engine::Ref<::TestVariables> testVariables;
  Engine::Ref<Tavik::Base::GameModeController> gameController;
};
