#pragma once

#include <string>
#include <vector>

#include "base/BaseTypes.h"
#include "base/components/GameMode.h"
#include "base/components/GameModeController.h"
#include "engine/content/ClassBuilder.h"
#include "tests/support/TestWorld.h"

namespace Tavik::Base::ModeTests {

// A game mode that writes "<object>.<step>" to a shared trace after the base step ran, and
// lets tests attach auto event listeners.
class RecordingMode : public GameMode {
 public:
  using Super = GameMode;
  static std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
  }

  void Init(GameModeController& owner) override {
    GameMode::Init(owner);
    Record("Init");
  }
  void OnEnter() override {
    GameMode::OnEnter();
    Record("Enter");
  }
  void OnExit() override {
    GameMode::OnExit();
    Record("Exit");
  }
  void OnReset() override {
    GameMode::OnReset();
    Record("Reset");
  }

  GameModeController* Controller() const { return controller.Get(); }
  using GameMode::AddAutoEventListener;
  using GameMode::AddUniqueAutoEventListener;

 private:
  void Record(const std::string& step) { Trace().push_back(Name() + "." + step); }
};

class ModeA : public RecordingMode {
 public:
  using Super = RecordingMode;
};
class ModeB : public RecordingMode {
 public:
  using Super = RecordingMode;
};
// Registered with the type registry but never placed in a controller's list.
class ModeC : public RecordingMode {
 public:
  using Super = RecordingMode;
};

// A controller on "Ctl" with the mode objects as its children.
class GameModeFixture : public ::Testing::TestWorld {
 protected:
  GameModeFixture() {
    RegisterBaseTypes();
    Engine::RegisterClass<ModeA>();
    Engine::RegisterClass<ModeB>();
    Engine::RegisterClass<ModeC>();
    RecordingMode::Trace().clear();
  }

  // `children`: the JSON objects of the mode objects; `list`: the JSON array gameModeList.
  GameModeController& Build(const std::string& children, const std::string& list) {
    Engine::SceneObject& root = FromJson(
        R"({"name": "Ctl", "components": [{"type": "GameModeController", "gameModeList": )" + list +
        R"(}], "children": [)" + children + "]}");
    controller_ = root.GetComponent<GameModeController>();
    return *controller_;
  }
  // The usual set-up: A (ModeA) and B (ModeB), registered in that order; the trace of the
  // registration is cleared.
  GameModeController& BuildAB() {
    Build(R"({"name": "A", "components": [{"type": "ModeA"}]},
             {"name": "B", "components": [{"type": "ModeB"}]})",
          R"([{"object": "Ctl/A"}, {"object": "Ctl/B"}])");
    RecordingMode::Trace().clear();
    return *controller_;
  }

  // The mode component on the controller's child of this name.
  template <class M>
  M& Mode(const std::string& name) const {
    return *controller_->GetTransform().Find(name)->GetSceneObject().GetComponent<M>();
  }

  static std::vector<std::string>& Trace() { return RecordingMode::Trace(); }

  GameModeController* controller_ = nullptr;
};

}  // namespace Tavik::Base::ModeTests
