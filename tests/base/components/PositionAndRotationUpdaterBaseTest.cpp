/*
 * Checks when a pose held in a shared asset reaches the object that follows it, for each of the
 * three update modes. The fixture registers the types, loads one asset named Pose and keeps a
 * pointer to it; Make then builds a component from JSON that refers to the asset by that name. A
 * test writes through the pointer, runs frames or not, and looks at the component's transform.
 * RecordingUpdater replaces the step that moves the transform, so that deliveries can be counted.
 */
#include "base/components/PositionAndRotationUpdaterBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/BaseTypes.h"
#include "base/components/DebugAndFollowTypes.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

namespace Tavik::Base {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
using UpdateType = PositionAndRotationUpdaterBase::UpdateType;

// Keeps the values instead of moving its transform.
class RecordingUpdater : public PositionAndRotationUpdaterBase {
 public:
  using Super = PositionAndRotationUpdaterBase;
  std::vector<PositionAndRotation> seen;

 protected:
  void OnChange(PositionAndRotation posAndRot) override { seen.push_back(posAndRot); }
};

// A quaternion and its negative are the same rotation, so the absolute value of the dot product is
// tested: 1 means equal whichever sign came out.
void ExpectPose(const Engine::Transform& transform, const PositionAndRotation& pose) {
  const Vector3 position = transform.Position();
  EXPECT_NEAR(position.x, pose.position.x, 1e-4f);
  EXPECT_NEAR(position.y, pose.position.y, 1e-4f);
  EXPECT_NEAR(position.z, pose.position.z, 1e-4f);
  EXPECT_NEAR(std::abs(glm::dot(transform.Rotation(), pose.rotation)), 1.0f, 1e-5f);
}

class PositionAndRotationUpdaterBaseTest : public Testing::TestWorld {
 protected:
  PositionAndRotationUpdaterBaseTest() {
    RegisterBaseTypes();
    RegisterDebugAndFollowTypes();
    Engine::RegisterClass<RecordingUpdater>();
    // The cast to a reference throws if the asset came out as another type, so a broken setup
    // stops here instead of leaving a null pose.
    pose = &dynamic_cast<PositionAndRotationValue&>(
        AssetFromJson(R"({"type": "PositionAndRotationValue", "name": "Pose"})"));
  }

  // A component of `type` in `mode`, following the asset "Pose" unless `withAsset` is false,
  // on a child of a moved and turned parent (so that world and local poses differ).
  template <class T>
  T& Make(const std::string& type, const std::string& mode, bool withAsset = true) {
    // Starts with its own comma, as it is appended right after the "update" entry; without an
    // asset the whole key is left out.
    const std::string asset = withAsset ? R"(, "positionAndRotation": {"asset": "Pose"})" : "";
    Engine::SceneObject& root = FromJson(
        R"({"name": "Parent", "position": [10, 0, 0], "rotation": [0, 90, 0], "children": [
             {"name": "Driven", "components": [{"type": ")" +
        type + R"(", "update": ")" + mode + "\"" + asset + "}]}]}");
    return *root.GetTransform().Find("Driven")->GetSceneObject().GetComponent<T>();
  }
  PositionAndRotationUpdaterBase& Plain(const std::string& mode, bool withAsset = true) {
    return Make<PositionAndRotationUpdaterBase>("PositionAndRotationUpdaterBase", mode, withAsset);
  }
  RecordingUpdater& Recording(const std::string& mode) {
    return Make<RecordingUpdater>("RecordingUpdater", mode);
  }

  PositionAndRotationValue* pose = nullptr;
  // The two poses differ on each axis and in rotation, so one left over cannot pass for the other.
  const PositionAndRotation first{Vector3(1, 2, 3), Engine::Euler(Vector3(0, 45, 0))};
  const PositionAndRotation second{Vector3(-4, 5, 6), Engine::Euler(Vector3(10, 0, 20))};
};

TEST_F(PositionAndRotationUpdaterBaseTest, EachModeAppliesTheValueAtItsOwnMoment) {
  PositionAndRotationUpdaterBase& late = Plain("LateUpdate");
  PositionAndRotationUpdaterBase& fixed = Plain("FixedUpdate");
  PositionAndRotationUpdaterBase& onChange = Plain("EventUpdate");
  // All three objects are built alike, so this one start position serves for the FixedUpdate
  // object too.
  const Vector3 untouched = onChange.GetTransform().Position();

  // Sends no notification: the two polling modes can still pick the value up, while EventUpdate
  // must stay put.
  pose->SetSilently(first);
  Step(1, 0.01f);  // a frame with no physics step
  ExpectPose(late.GetTransform(), first);
  EXPECT_EQ(fixed.GetTransform().Position(), untouched);
  EXPECT_EQ(onChange.GetTransform().Position(), untouched);

  // Two frames of 0.01 s add up to 0.02 s, the frame length that gives one physics step per frame
  // in the last test.
  Step(1, 0.01f);  // the accumulated time makes a physics step
  ExpectPose(fixed.GetTransform(), first);
  EXPECT_EQ(onChange.GetTransform().Position(), untouched);

  pose->SetValue(second);  // notified: at once, without a frame
  ExpectPose(onChange.GetTransform(), second);
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(PositionAndRotationUpdaterBaseTest, OverrideReceivesTheValuesInsteadOfTheTransformMoving) {
  RecordingUpdater& late = Recording("LateUpdate");
  RecordingUpdater& onChange = Recording("EventUpdate");
  const Vector3 untouched = late.GetTransform().Position();
  // The EventUpdate recorder gets its value here, the LateUpdate one in the step below. Each list
  // must end with one entry, so a component that both polled and listened would show up with two.
  pose->SetValue(first);
  Step();
  EXPECT_EQ(late.seen, std::vector<PositionAndRotation>{first});
  EXPECT_EQ(onChange.seen, std::vector<PositionAndRotation>{first});
  EXPECT_EQ(late.GetTransform().Position(), untouched);
  EXPECT_EQ(onChange.GetTransform().Position(), untouched);
}

TEST_F(PositionAndRotationUpdaterBaseTest,
       ChangeSubscriptionLastsWhileDisabledAndEndsWithTheComponent) {
  RecordingUpdater& onChange = Recording("EventUpdate");
  onChange.SetEnabled(false);
  pose->SetValue(first);
  EXPECT_EQ(onChange.seen, std::vector<PositionAndRotation>{first});

  // The reference is dangling after this line, which is why the last check reads the log and not
  // `seen`.
  Engine::Object::DestroyNow(onChange.GetSceneObject());
  pose->SetValue(second);  // must not reach the destroyed component
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(PositionAndRotationUpdaterBaseTest, MissingAssetIsAnErrorPerFrameOnlyWhenPolled) {
  struct Case {
    const char* mode;
    float frame;
    int errors;  // over two frames, after the first (physics steps start after it)
  };
  // Two counted frames give LateUpdate two polls. FixedUpdate needs frames of 0.02 s to get one
  // physics step in each, again two. EventUpdate reads nothing until it is notified, so it logs
  // nothing.
  for (const Case& c : {Case{"LateUpdate", kFrame, 2}, Case{"FixedUpdate", 0.02f, 2},
                        Case{"EventUpdate", kFrame, 0}}) {
    SCOPED_TRACE(c.mode);
    auto& updater = Plain(c.mode, false);
    Step(1, c.frame);
    logs.Clear();
    Step(2, c.frame);
    EXPECT_EQ(logs.Count(Engine::LogLevel::Exception), c.errors);
    // A LateUpdate component left alive would go on logging and add its two errors to the
    // FixedUpdate count.
    Engine::Object::DestroyNow(updater.GetSceneObject());
  }
}

}  // namespace
}  // namespace Tavik::Base
