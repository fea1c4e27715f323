/*
 * Sets virtual cameras against each other and checks what the blender shows through the real
 * camera: which one is live, how the view travels between two of them, and when blend time moves
 * on. The fixture makes a main camera with a blender and a linear one-second blend, and AddCamera
 * supplies the competitors. The blender takes up a new camera in its update, so a Step or a
 * ManualUpdate has to come between adding one and reading the view.
 */
#include "engine/camera/CameraBlender.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/camera/CameraTypes.h"
#include "engine/camera/FramingVirtualCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

class CameraBlenderTest : public Testing::TestWorld {
 protected:
  CameraBlenderTest() {
    RegisterCameraTypes();
    SceneObject& main = Create("Main Camera");
    blender = &main.AddComponent<CameraBlender>();
    camera = main.GetComponent<Camera>();
    // At 60 frames a second this blend lasts 60 steps, and its share of the way equals the share
    // of time gone.
    blender->SetDefaultBlend({CameraBlendStyle::Linear, 1.0f});
  }

  // Cameras share priority 10 unless told otherwise, so a camera added later wins the tie and
  // starts a blend. Only the field of view departs from the default lens.
  VirtualCamera& AddCamera(const std::string& name, const Vector3& position, float fieldOfView,
                           int32_t priority = 10) {
    SceneObject& object = Create(name);
    object.GetTransform().SetPosition(position);
    auto& virtualCamera = object.AddComponent<VirtualCamera>();
    virtualCamera.SetPriority(priority);
    LensSettings lens;
    lens.fieldOfView = fieldOfView;
    virtualCamera.SetLens(lens);
    return virtualCamera;
  }

  // Reads the real camera, where the result of the blend ends up, and not a virtual camera.
  Vector3 ViewPosition() const { return camera->GetTransform().Position(); }

  CameraBlender* blender = nullptr;
  Camera* camera = nullptr;
};

TEST_F(CameraBlenderTest, TakesTheFirstCameraAtOnceWithItsLens) {
  AddCamera("A", {1, 2, 3}, 40);
  ASSERT_NE(camera, nullptr);  // the blender brought its camera along
  Step();
  EXPECT_EQ(ViewPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(camera->FieldOfView(), 40.0f);
  // There is no earlier view to blend from, so the one-second default blend does not apply to the
  // first camera.
  EXPECT_FALSE(blender->IsBlending());
  EXPECT_EQ(blender->ActiveVirtualCamera()->Name(), "A");
}

struct BlendCase {
  const char* name;
  CameraBlendStyle style;
  float weightAtHalf;  // share of the way covered after half the blend time
};

// GoogleTest finds this overload by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const BlendCase& c, std::ostream* out) {
  *out << c.name;
}

class CameraBlendCurveTest : public CameraBlenderTest,
                             public ::testing::WithParamInterface<BlendCase> {};

TEST_P(CameraBlendCurveTest, BlendTakesItsTimeAndLandsExactlyOnTheTarget) {
  blender->SetDefaultBlend({GetParam().style, 1.0f});
  AddCamera("A", {0, 0, 0}, 40);
  Step();
  VirtualCamera& b = AddCamera("B", {10, 0, 0}, 80);
  b.GetTransform().SetEulerAnglesWorld({0, 90, 0});
  Step();  // the switch is seen: the view is still where it was
  EXPECT_TRUE(blender->IsBlending());
  EXPECT_EQ(blender->ActiveVirtualCamera(), &b);
  EXPECT_EQ(ViewPosition(), Vector3(0, 0, 0));
  // The switch frame counted as time 0, so 30 more frames make half of the second. With a weight
  // of 0.25 the view is at x = 2.5 and the field of view at 50.
  Step(30);
  EXPECT_NEAR(ViewPosition().x, 10 * GetParam().weightAtHalf, 1e-3f);
  EXPECT_NEAR(camera->FieldOfView(), 40 + 40 * GetParam().weightAtHalf, 1e-3f);
  // 59 of 60 frames are now gone, so the blend must still be running, one frame short of its end.
  Step(29);
  EXPECT_TRUE(blender->IsBlending());
  EXPECT_NE(ViewPosition(), Vector3(10, 0, 0));
  Step();  // one second after the switch
  EXPECT_FALSE(blender->IsBlending());
  EXPECT_EQ(blender->ActiveBlend(), nullptr);
  // Compared exactly, unlike the halfway values: the finished blend must leave no rounding behind.
  EXPECT_EQ(ViewPosition(), Vector3(10, 0, 0));
  EXPECT_EQ(camera->GetTransform().Rotation(), b.GetTransform().Rotation());
  EXPECT_EQ(camera->FieldOfView(), 80.0f);
}

INSTANTIATE_TEST_SUITE_P(Styles, CameraBlendCurveTest,
                         ::testing::Values(BlendCase{"Linear", CameraBlendStyle::Linear, 0.5f},
                                           BlendCase{"EaseInOut", CameraBlendStyle::EaseInOut,
                                                     0.5f},
                                           BlendCase{"EaseIn", CameraBlendStyle::EaseIn, 0.25f},
                                           BlendCase{"EaseOut", CameraBlendStyle::EaseOut, 0.75f}),
                         Testing::CaseName());

TEST_F(CameraBlenderTest, CutSettingsSwitchAtOnce) {
  // Either setting alone is enough for a cut: the Cut style despite its time of one second, or a
  // time of zero despite the Linear style.
  for (const CameraBlendDefinition& cut : {CameraBlendDefinition{CameraBlendStyle::Cut, 1.0f},
                                           CameraBlendDefinition{CameraBlendStyle::Linear, 0.0f}}) {
    SCOPED_TRACE(static_cast<int>(cut.style));
    blender->SetDefaultBlend(cut);
    VirtualCamera& a = AddCamera("A", {0, 0, 0}, 40);
    Step();
    VirtualCamera& b = AddCamera("B", {10, 0, 0}, 80);
    Step();
    EXPECT_FALSE(blender->IsBlending());
    EXPECT_EQ(ViewPosition(), Vector3(10, 0, 0));
    // Both cameras go at once, so the next round starts with no competitors from this one.
    Object::DestroyNow(a.GetSceneObject());
    Object::DestroyNow(b.GetSceneObject());
  }
}

TEST_F(CameraBlenderTest, HighestPriorityThenMostRecentActivationIsLive) {
  blender->SetDefaultBlend({CameraBlendStyle::Cut, 0.0f});
  VirtualCamera& high = AddCamera("High", {0, 0, 0}, 60, 20);
  VirtualCamera& first = AddCamera("First", {1, 0, 0}, 60);
  VirtualCamera& second = AddCamera("Second", {2, 0, 0}, 60);
  // Steps first, because a changed priority or activation is only reflected after the blender's
  // next update.
  const auto live = [this] {
    Step();
    return blender->ActiveVirtualCamera()->Name();
  };
  EXPECT_EQ(live(), "High");  // activated first, but the highest priority
  // Priority 0 puts it below the two cameras at 10, whose tie goes to the one activated last.
  high.SetPriority(0);
  EXPECT_EQ(live(), "Second");
  // Switching off and on again gives a later place in the activation order, even with no frame in
  // between.
  first.GetSceneObject().SetActive(false);
  first.GetSceneObject().SetActive(true);
  EXPECT_EQ(live(), "First");  // re-activated: now the most recent of the equals
  first.SetEnabled(false);
  EXPECT_EQ(live(), "Second");
  EXPECT_GT(second.ActivationOrder(), high.ActivationOrder());
  // A disabled camera has the order 0, so it ranks as not activated.
  EXPECT_EQ(first.ActivationOrder(), 0u);
}

TEST_F(CameraBlenderTest, WithNoLiveCameraTheViewStays) {
  VirtualCamera& a = AddCamera("A", {3, 0, 0}, 40);
  Step();
  a.GetSceneObject().SetActive(false);
  Step();
  // With nobody live the active camera is null, but the real camera keeps its last position and is
  // not reset.
  EXPECT_EQ(blender->ActiveVirtualCamera(), nullptr);
  EXPECT_EQ(ViewPosition(), Vector3(3, 0, 0));
}

TEST_F(CameraBlenderTest, CancelledBlendPutsTheViewOnTheTargetAtOnce) {
  AddCamera("A", {0, 0, 0}, 40);
  Step();
  AddCamera("B", {10, 0, 0}, 80);
  Step(10);
  ASSERT_NE(blender->ActiveBlend(), nullptr);
  // The first of the ten steps only starts the blend at time 0, which leaves nine frames of time,
  // or 0.15 s.
  EXPECT_NEAR(blender->ActiveBlend()->TimeInBlend(), 9 * kFrame, 1e-5f);
  // Cancel moves the view itself: the checks that follow run before another step.
  blender->ActiveBlend()->Cancel();
  EXPECT_FALSE(blender->IsBlending());
  EXPECT_EQ(ViewPosition(), Vector3(10, 0, 0));
  EXPECT_EQ(camera->FieldOfView(), 80.0f);
  Step();
  EXPECT_FALSE(blender->IsBlending());
  EXPECT_EQ(ViewPosition(), Vector3(10, 0, 0));
}

TEST_F(CameraBlenderTest, ManualUpdateSeesTheSwitchNowAndTimeMovesOnOncePerFrame) {
  AddCamera("A", {0, 0, 0}, 40);
  Step();
  VirtualCamera& b = AddCamera("B", {10, 0, 0}, 80);
  // Takes up the new camera without a step, so the blend begins within the current frame at time
  // 0.
  blender->ManualUpdate();
  EXPECT_EQ(blender->ActiveVirtualCamera(), &b);
  ASSERT_TRUE(blender->IsBlending());
  blender->ManualUpdate();  // same frame: no time has passed
  EXPECT_EQ(blender->ActiveBlend()->TimeInBlend(), 0.0f);
  Step();
  // The two manual updates added no time, so after one step the blend is exactly one frame old.
  EXPECT_NEAR(blender->ActiveBlend()->TimeInBlend(), kFrame, 1e-6f);
}

TEST_F(CameraBlenderTest, FindForGivesTheBlenderShowingTheCameraOrTheFirst) {
  VirtualCamera& a = AddCamera("A", {0, 0, 0}, 40);
  Step();
  SceneObject& other = Create("Other Camera");
  auto& second = other.AddComponent<CameraBlender>();
  // Priority 0 keeps this camera behind A, so neither blender shows it.
  VirtualCamera& b = AddCamera("B", {1, 0, 0}, 40, 0);
  // The second blender has not updated yet, so only the fixture's blender shows A.
  EXPECT_EQ(CameraBlender::FindFor(a), blender);
  EXPECT_EQ(CameraBlender::FindFor(b), blender);  // shown by none: the first
  Step();
  // The step let the second blender take up A as well. Disabled blenders are passed over, so it
  // becomes the answer here, and with both disabled there is none.
  blender->SetEnabled(false);
  EXPECT_EQ(CameraBlender::FindFor(a), &second);
  EXPECT_EQ(CameraBlender::First(), &second);
  second.SetEnabled(false);
  EXPECT_EQ(CameraBlender::FindFor(a), nullptr);
  EXPECT_EQ(CameraBlender::First(), nullptr);
}

TEST_F(CameraBlenderTest, ThePlainKindIsToldFromTheFramingKind) {
  VirtualCamera& plain = AddCamera("Plain", {0, 0, 0}, 60);
  auto& framing = Create("Framing").AddComponent<FramingVirtualCamera>();
  // Held by their common base, the two kinds can be told apart by a cast: a framing camera is not
  // a VirtualCamera.
  const std::vector<VirtualCameraBase*> cameras{&plain, &framing};
  EXPECT_NE(dynamic_cast<VirtualCamera*>(cameras[0]), nullptr);
  EXPECT_EQ(dynamic_cast<VirtualCamera*>(cameras[1]), nullptr);
  EXPECT_NE(dynamic_cast<FramingVirtualCamera*>(cameras[1]), nullptr);
}

TEST_F(CameraBlenderTest, FramingCameraFollowsWithDampingAndSnapsWhenItsPastIsInvalid) {
  SceneObject& target = Create("Target");
  target.GetTransform().SetPosition({1, 0, 0});
  auto& framing = Create("Framing").AddComponent<FramingVirtualCamera>();
  framing.SetTarget(&target.GetTransform());
  framing.SetOffset({0, 0, -5});
  framing.SetDamping(0.5f);
  Step();
  EXPECT_EQ(ViewPosition(), Vector3(1, 0, -5));  // placed at once the first time
  const Vector3 forward = camera->GetTransform().Forward();
  EXPECT_NEAR(forward.z, 1.0f, 1e-5f);  // looking at the target
  target.GetTransform().SetPosition({11, 0, 0});
  Step();
  // One frame at damping 0.5 covers 1 - e^(-1/30), or about 0.033, of the 10 units, so x should be
  // near 1.33.
  const float lagged = ViewPosition().x;
  EXPECT_GT(lagged, 1.0f);
  EXPECT_LT(lagged, 2.0f);                              // 1 - e^(-1/30) of the way
  EXPECT_GT(camera->GetTransform().Forward().x, 0.0f);  // turned towards the target
  // Dropping the past makes the next update place the camera without damping. That update also
  // makes the past valid again.
  framing.InvalidatePreviousState();
  EXPECT_FALSE(framing.PreviousStateIsValid());
  Step();
  EXPECT_EQ(ViewPosition(), Vector3(11, 0, -5));
  EXPECT_TRUE(framing.PreviousStateIsValid());
}

TEST_F(CameraBlenderTest, ContentSetsTheLensPriorityBlendAndFramingTarget) {
  SceneObject& root = FromJson(R"({"name": "Rig", "children": [
      {"name": "Brain", "components": [
         {"type": "CameraBlender", "defaultBlend": {"style": "EaseOut", "time": 0.5}}]},
      {"name": "Plain", "position": [0, 1, 0], "components": [
         {"type": "VirtualCamera", "priority": 3,
          "lens": {"fieldOfView": 35, "nearClipPlane": 0.5, "farClipPlane": 50}}]},
      {"name": "Framing", "components": [
         {"type": "FramingVirtualCamera", "priority": 1, "target": {"object": "Rig/Plain"},
          "offset": [0, 0, -2], "damping": 0}]}]})");
  // This rig brings its own blender beside the fixture's, so the view is read from the camera on
  // the same object.
  auto* brain = root.GetTransform().Find("Brain")->GetSceneObject().GetComponent<CameraBlender>();
  EXPECT_EQ(brain->DefaultBlend().style, CameraBlendStyle::EaseOut);
  EXPECT_EQ(brain->DefaultBlend().time, 0.5f);
  auto* framing =
      root.GetTransform().Find("Framing")->GetSceneObject().GetComponent<FramingVirtualCamera>();
  // The target is given in content as the path "Rig/Plain" and must end up as that object's own
  // transform.
  EXPECT_EQ(framing->Target(), &root.GetTransform().Find("Plain")->GetSceneObject().GetTransform());
  // Plain wins by priority 3 against 1. As the first camera it is taken at once, so its lens can
  // be checked exactly without waiting for the 0.5 s blend.
  Step();
  const Camera* view = brain->GetComponent<Camera>();
  EXPECT_EQ(brain->ActiveVirtualCamera()->Name(), "Plain");
  EXPECT_EQ(view->FieldOfView(), 35.0f);
  EXPECT_EQ(view->NearClipPlane(), 0.5f);
  EXPECT_EQ(view->FarClipPlane(), 50.0f);
}

}  // namespace
}  // namespace Engine
