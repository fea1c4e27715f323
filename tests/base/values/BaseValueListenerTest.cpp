/*
 * These tests drive an IntValue asset named Score through SetValue and check what an
 * IntValueListener component passes on through its onValueChanged event. The fixture loads the
 * asset, Listener builds a scene object whose component refers to it by name, and a Recorder
 * hooked onto the event collects the values that arrive. The cases take a listener through being
 * enabled, disabled, destroyed and left without an asset, and end with one listener feeding
 * another.
 */
#include "base/values/BaseValueListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseTypes.h"
#include "base/values/IntValue.h"
#include "base/values/IntValueListener.h"
#include "engine/core/NullReferenceError.h"
#include "tests/support/TestWorld.h"

namespace Tavik::Base {
namespace {

// Keeps every value a listener component's event was called with.
struct Recorder {
  std::vector<int32_t> seen;
  void Record(int32_t value) { seen.push_back(value); }
  // The callback holds a pointer to this recorder, so the recorder must stay where it is for as
  // long as the listener can still call it.
  void Follow(IntValueListener& listener) {
    listener.onValueChanged.AddListener({this, &Recorder::Record});
  }
};

class BaseValueListenerTest : public Testing::TestWorld {
 protected:
  BaseValueListenerTest() {
    RegisterBaseTypes();
    // The cast to a reference throws std::bad_cast if the JSON yields another type, so score
    // cannot end up pointing at the wrong kind of asset.
    score = &dynamic_cast<IntValue&>(AssetFromJson(R"({"type": "IntValue", "name": "Score"})"));
  }

  // A scene object with one IntValueListener following the asset named `asset` ("" for none).
  IntValueListener& Listener(const std::string& name, const std::string& asset) {
    // For "Score" this gives `, "value": {"asset": "Score"}`, with a leading comma because it
    // follows the type field. An empty name leaves the field out altogether.
    const std::string value = asset.empty() ? "" : R"(, "value": {"asset": ")" + asset + R"("})";
    Engine::SceneObject& object =
        FromJson(R"({"name": ")" + name + R"(", "components": [{"type": "IntValueListener")" +
                 value + "}]}");
    return *object.GetComponent<IntValueListener>();
  }

  IntValue* score = nullptr;
  Recorder recorder;
};

TEST_F(BaseValueListenerTest, PassesEveryChangeOnButNothingWhenItIsEnabled) {
  // The 7 is set before the listener exists, so it can be read through CurrentValue, while the
  // recorder starts with the two 4s.
  score->SetValue(7);
  IntValueListener& listener = Listener("Follower", "Score");
  recorder.Follow(listener);
  EXPECT_TRUE(recorder.seen.empty());
  EXPECT_EQ(listener.CurrentValue(), 7);

  score->SetValue(4);
  score->SetValue(4);
  EXPECT_EQ(recorder.seen, (std::vector<int32_t>{4, 4}));
}

TEST_F(BaseValueListenerTest, ChangesWhileDisabledAreLostAndNotCaughtUpOnLater) {
  struct Case {
    const char* name;
    void (*setOn)(IntValueListener&, bool on);
  };
  // A listener can be switched off by its own flag or by the activity of its object, and both must
  // behave alike.
  const std::vector<Case> cases = {
      {"component", [](IntValueListener& l, bool on) { l.SetEnabled(on); }},
      {"object", [](IntValueListener& l, bool on) { l.GetSceneObject().SetActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IntValueListener& listener = Listener(c.name, "Score");
    // A new recorder per case keeps the 2 from the first case out of the second case's list.
    Recorder seen;
    seen.Follow(listener);
    c.setOn(listener, false);
    score->SetValue(1);
    c.setOn(listener, true);
    EXPECT_TRUE(seen.seen.empty());
    score->SetValue(2);
    EXPECT_EQ(seen.seen, std::vector<int32_t>{2});
    Engine::Object::DestroyNow(listener.GetSceneObject());  // it must not outlive `seen`
  }
}

TEST_F(BaseValueListenerTest, DestroyedListenerIsNoLongerCalled) {
  IntValueListener& listener = Listener("Follower", "Score");
  Engine::Object::DestroyNow(listener.GetSceneObject());

  // A callback left behind would throw, its target being gone.
  EXPECT_NO_THROW(score->SetValue(1));
}

TEST_F(BaseValueListenerTest, WithoutAnAssetItStaysSilent) {
  IntValueListener& listener = Listener("Loner", "");
  recorder.Follow(listener);
  // Switching off and on again runs the component's disable and enable steps with no asset to
  // follow, which must neither throw nor log.
  listener.SetEnabled(false);
  listener.SetEnabled(true);
  score->SetValue(3);

  EXPECT_TRUE(recorder.seen.empty());
  EXPECT_THROW(listener.CurrentValue(), Engine::NullReferenceError);
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(BaseValueListenerTest, ContentCanBindItsEventAndCallItsOperation) {
  // A forwards to B's OnValueChanged through a binding made in content.
  Engine::SceneObject& root = FromJson(R"({"name": "Root", "children": [
      {"name": "A", "components": [{"type": "IntValueListener", "value": {"asset": "Score"},
        "onValueChanged": [{"target": "Root/B", "call": "IntValueListener.OnValueChanged"}]}]},
      {"name": "B", "components": [{"type": "IntValueListener"}]}]})");
  // B names no asset, so the 9 can reach the recorder only by way of Score, A's event, B's
  // OnValueChanged and then B's own event.
  recorder.Follow(
      *root.GetTransform().Find("B")->GetSceneObject().GetComponent<IntValueListener>());
  score->SetValue(9);

  EXPECT_EQ(recorder.seen, std::vector<int32_t>{9});
}

}  // namespace
}  // namespace Tavik::Base
