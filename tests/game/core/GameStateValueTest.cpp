/*
 * Checks the value a fresh game phase starts with, when a listener hears of a change, and how
 * content spells each phase. Every fixture builds one phase asset named Phase, and the listener
 * finds that same asset by name through its JSON, so a value set through the fixture's pointer is
 * what the listener reports.
 */
#include "game/core/GameStateValue.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/FieldCodec.h"
#include "game/core/GameState.h"
#include "game/core/GameStateValueListener.h"
#include "game/GameTypes.h"
#include "tests/support/TestWorld.h"

namespace {

struct PhaseRecorder {
  std::vector<GameState> seen;
  void Record(GameState state) { seen.push_back(state); }
};

class GameStateValueTest : public Testing::TestWorld {
 protected:
  GameStateValueTest() {
    RegisterGameTypes();
    // The cast to a reference throws if the asset comes out as another class, so a wrong type
    // fails here and not later through a null pointer.
    phase = &dynamic_cast<GameStateValue&>(
        AssetFromJson(R"({"type": "GameStateValue", "name": "Phase"})"));
  }

  GameStateValue* phase = nullptr;
};

TEST_F(GameStateValueTest, FreshPhaseIsStart) {
  EXPECT_EQ(phase->Value(), GameState::Start);
  EXPECT_FALSE(phase->HasBeenSet());
}

TEST_F(GameStateValueTest, ListenerEnabledLateLearnsThePhaseOnlyAtTheNextChange) {
  phase->SetValue(GameState::TakeOrder);
  Engine::SceneObject& object = FromJson(R"({"name": "Watcher", "components": [
      {"type": "GameStateValueListener", "value": {"asset": "Phase"}}]})");
  GameStateValueListener& listener = *object.GetComponent<GameStateValueListener>();
  PhaseRecorder recorder;
  listener.onValueChanged.AddListener({&recorder, &PhaseRecorder::Record});
  EXPECT_EQ(listener.CurrentValue(), GameState::TakeOrder);

  // Switched off and on again while the recorder listens: enabling calls nothing.
  listener.SetEnabled(false);
  listener.SetEnabled(true);
  EXPECT_TRUE(recorder.seen.empty());

  // The recorder joined after TakeOrder was set, so exactly one entry is expected; a replay of the
  // current value would add a second.
  phase->SetValue(GameState::PickFlask);
  EXPECT_EQ(recorder.seen, std::vector<GameState>{GameState::PickFlask});
}

TEST_F(GameStateValueTest, ContentNamesEveryPhaseWithItsNumber) {
  struct Phase {
    const char* name;
    int32_t number;
  };
  // The numbers jump from 6 to 10 and 20, so a phase's place in the list can't stand in for its
  // number.
  const std::vector<Phase> phases = {
      {"Start", 0},     {"CustomerEnter", 1}, {"TakeOrder", 2},
      {"PickFlask", 3}, {"MixPotion", 4},     {"AllIngredientsAdded", 5},
      {"FillFlask", 6}, {"GameDone", 10},     {"GameOver", 20}};
  using Codec = Engine::FieldCodec<GameState>;
  for (const Phase& p : phases) {
    SCOPED_TRACE(p.name);
    Engine::ContentProblems problems;
    Engine::ReadContext context("phase.json", problems);
    // Start is also the first row's answer, so there the number check passes even when nothing is
    // read; the empty problem list covers that row.
    GameState read = GameState::Start;
    Codec::Read(read, nlohmann::json(p.name), context);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(static_cast<int32_t>(read), p.number);
    EXPECT_EQ(Codec::Write(static_cast<GameState>(p.number)), nlohmann::json(p.name));
  }
}

}  // namespace
