/*
 * These tests pin down how value assets behave: what a fresh one holds, when its listeners are
 * called and how they are removed. Most cases share score, an IntValue loaded while the fixture is
 * being constructed, and hook on small structs that append what they see to a vector for
 * comparison. SetValue calls the listeners even if the value stays the same, whereas SetSilently
 * stores the value without calling them.
 */
#include "base/values/BaseValue.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/BaseTypes.h"
#include "base/values/BoolValue.h"
#include "base/values/ColorValue.h"
#include "base/values/FloatValue.h"
#include "base/values/IntValue.h"
#include "base/values/PositionAndRotationValue.h"
#include "base/values/QuaternionValue.h"
#include "base/values/StringValue.h"
#include "base/values/Vector3Value.h"
#include "tests/support/TestWorld.h"

namespace Tavik::Base {
namespace {

using Engine::Callback;

// A listener that keeps every value it was called with.
struct Recorder {
  std::vector<int32_t> seen;
  void Record(int32_t value) { seen.push_back(value); }
  // Two calls return separate callbacks with the same target and method. Removal depends on such a
  // pair being treated as equal.
  Callback<int32_t> Listener() { return {this, &Recorder::Record}; }
};

// A listener that looks at the asset while it is being called.
struct Inspector {
  const IntValue* value = nullptr;
  std::vector<std::pair<int32_t, bool>> seen;
  // The argument is ignored on purpose: reading the asset itself shows whether value and flag were
  // already stored when the listener ran. Set value before hooking this on, as it is dereferenced
  // here.
  void Inspect(int32_t) { seen.emplace_back(value->Value(), value->HasBeenSet()); }
};

class BaseValueTest : public Testing::TestWorld {
 protected:
  // A freshly loaded asset of a registered type, named after it.
  template <class V>
  V& Load(const std::string& type) {
    // Registration sits here and not in a constructor body because score's initializer calls Load
    // before such a body would run. It is repeated for each further asset a test loads.
    RegisterBaseTypes();
    return dynamic_cast<V&>(
        AssetFromJson(R"({"type": ")" + type + R"(", "name": ")" + type + R"("})"));
  }

  // The TestWorld base is constructed before this member, so the world is ready when Load uses it.
  IntValue& score = Load<IntValue>("IntValue");
  Recorder recorder;
};

TEST_F(BaseValueTest, FreshValueIsUnsetAndSettingItSilentlyCallsNoListener) {
  score.AddListener(recorder.Listener());
  EXPECT_EQ(score.Value(), 0);
  EXPECT_FALSE(score.HasBeenSet());

  score.SetSilently(5);
  EXPECT_EQ(score.Value(), 5);
  // A silent set still counts as a set; only the calls to listeners are skipped.
  EXPECT_TRUE(score.HasBeenSet());
  EXPECT_TRUE(recorder.seen.empty());
}

TEST_F(BaseValueTest, EverySetCallsEveryListenerEvenWithTheSameValue) {
  Recorder second;
  score.AddListener(recorder.Listener());
  score.AddListener(second.Listener());
  score.SetValue(3);
  score.SetValue(3);

  EXPECT_EQ(recorder.seen, (std::vector<int32_t>{3, 3}));
  EXPECT_EQ(second.seen, (std::vector<int32_t>{3, 3}));
}

TEST_F(BaseValueTest, ListenerSeesTheNewStateWhileItIsCalled) {
  Inspector inspector{&score, {}};
  score.AddListener({&inspector, &Inspector::Inspect});
  score.SetValue(8);

  EXPECT_EQ(inspector.seen, (std::vector<std::pair<int32_t, bool>>{{8, true}}));
}

TEST_F(BaseValueTest, RemovingWithACallbackMadeAnewStopsTheCalls) {
  Recorder stranger;
  score.AddListener(recorder.Listener());
  score.RemoveListener(stranger.Listener());  // never added: changes nothing
  score.SetValue(1);
  // This is not the callback object that was added, yet it must match it. The 1 set before stays
  // recorded and the 2 set after never arrives.
  score.RemoveListener(recorder.Listener());
  score.SetValue(2);

  EXPECT_EQ(recorder.seen, std::vector<int32_t>{1});
}

TEST_F(BaseValueTest, FreshValuesOfEveryKindHoldZero) {
  // Each asset is named after its type, so the ones loaded here do not share a name with one
  // another or with the fixture's IntValue.
  EXPECT_FALSE(Load<BoolValue>("BoolValue").Value());
  EXPECT_EQ(Load<FloatValue>("FloatValue").Value(), 0.0f);
  EXPECT_EQ(Load<StringValue>("StringValue").Value(), "");
  EXPECT_EQ(Load<Vector3Value>("Vector3Value").Value(), Engine::Vector3(0, 0, 0));
  EXPECT_EQ(Load<ColorValue>("ColorValue").Value(), (Engine::Color{0, 0, 0, 0}));
  // Zero, not the identity rotation.
  EXPECT_EQ(Load<QuaternionValue>("QuaternionValue").Value(), Engine::MakeQuaternion(0, 0, 0, 0));
  EXPECT_EQ(Load<PositionAndRotationValue>("PositionAndRotationValue").Value(),
            PositionAndRotation());
}

}  // namespace
}  // namespace Tavik::Base
