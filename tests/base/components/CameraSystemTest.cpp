/*
 * Tests how CameraSystem picks one of its child cameras by switching their scene objects on and
 * off, and how the CameraBlender turns that into a blend or a cut. The system registers its
 * cameras when it wakes inside FromJson, so the fixture registers the types and makes the blender
 * before that. After a blend request the tests step the world before looking at the blender, while
 * a cut is checked with no step in between. Warnings are read from the log that the test world
 * captures.
 */
#include "base/components/CameraSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/components/CameraSystemTypes.h"
#include "engine/render/Camera.h"
#include "engine/camera/CameraBlender.h"
#include "engine/camera/CameraTypes.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"

namespace Tavik::Base {
namespace {

using Engine::LogLevel;
using Engine::Vector3;
using Transition = Events::CameraTransitionEvent::Transition;

class CameraSystemTest : public Testing::TestWorld {
 protected:
  CameraSystemTest() {
    Engine::RegisterCameraTypes();
    RegisterCameraSystemTypes();
    // The blender is made first so that it is there when the system wakes and cuts to its first
    // camera.
    blender = &Create("Main Camera").AddComponent<Engine::CameraBlender>();
    // The blend is linear and lasts one second, so StepFor(1.0) sees it finished while Step(10)
    // still finds it running.
    blender->SetDefaultBlend({Engine::CameraBlendStyle::Linear, 1.0f});
    // The second child carries no camera; the first has a camera of its own below it, which
    // the blender would prefer at an equal priority, being activated later.
    system = FromJson(R"({"name": "Cameras", "components": [{"type": "CameraSystem"}], "children": [
        {"name": "CustomerCam", "position": [1, 0, 0], "components": [{"type": "VirtualCamera"}],
         "children": [{"name": "Nested", "components": [{"type": "VirtualCamera", "priority": 0}]}]},
        {"name": "Empty"},
        {"name": "PickFlaskCam", "position": [2, 0, 0], "components": [{"type": "VirtualCamera"}]},
        {"name": "MixPotionCam", "position": [3, 0, 0], "components": [{"type": "VirtualCamera"}]}]})")
                 .GetComponent<CameraSystem>();
  }

  // The path is relative to the system and may go deeper, as in "CustomerCam/Nested". It has to
  // exist, since the result is used without a check.
  Engine::SceneObject& Child(const std::string& path) const {
    return system->GetTransform().Find(path)->GetSceneObject();
  }
  // Looks at the registered cameras alone, by their own active flag. The nested camera is not in
  // that list, so it does not show up here even when it is on.
  std::vector<std::string> ActiveCameras() const {
    std::vector<std::string> names;
    for (const auto& camera : system->GetCameras()) {
      if (camera->GetSceneObject().ActiveSelf()) names.push_back(camera->Name());
    }
    return names;
  }
  Vector3 ViewPosition() const { return blender->GetTransform().Position(); }

  Engine::CameraBlender* blender = nullptr;
  CameraSystem* system = nullptr;
};

TEST_F(CameraSystemTest, WakeRegistersDirectChildCamerasAndCutsToTheFirst) {
  std::vector<std::string> names;
  for (const auto& camera : system->GetCameras())
    names.push_back(camera->Name());
  // "Empty" has no camera and "Nested" is not a direct child, so neither is listed; the rest keep
  // the order of the children.
  EXPECT_EQ(names, (std::vector<std::string>{"CustomerCam", "PickFlaskCam", "MixPotionCam"}));
  EXPECT_EQ(ActiveCameras(), std::vector<std::string>{"CustomerCam"});
  Step();
  // The default blend is one second long, so a view already at x = 1 after one step shows that
  // waking cut instead of blending.
  EXPECT_FALSE(blender->IsBlending());
  EXPECT_EQ(ViewPosition(), Vector3(1, 0, 0));
  EXPECT_EQ(system->GetCurrentCameraName(), "CustomerCam");
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(CameraSystemTest, BlendToLeavesOnlyTheNamedCameraActiveAndTheBlenderBlends) {
  Step();
  system->BlendTo("PickFlaskCam");
  EXPECT_EQ(ActiveCameras(), std::vector<std::string>{"PickFlaskCam"});
  Step();
  EXPECT_TRUE(blender->IsBlending());
  EXPECT_EQ(system->GetCurrentCameraName(), "PickFlaskCam");
  StepFor(1.0);
  EXPECT_FALSE(blender->IsBlending());
  EXPECT_EQ(ViewPosition(), Vector3(2, 0, 0));
}

TEST_F(CameraSystemTest, CutToIsCompleteBeforeItReturns) {
  Step();
  system->BlendTo("PickFlaskCam");
  Step(10);
  ASSERT_TRUE(blender->IsBlending());
  system->CutTo("MixPotionCam");
  // No step comes between CutTo and these checks, so a cut that waited for the next world update
  // would fail here.
  EXPECT_EQ(ActiveCameras(), std::vector<std::string>{"MixPotionCam"});
  EXPECT_FALSE(blender->IsBlending());
  EXPECT_EQ(ViewPosition(), Vector3(3, 0, 0));
  EXPECT_FALSE(system->GetCamera("MixPotionCam")->PreviousStateIsValid());
}

TEST_F(CameraSystemTest, CutToTheActiveCameraReactivatesItAndEndsTheRunningBlend) {
  Step();
  system->BlendTo("PickFlaskCam");
  Step(10);
  Engine::VirtualCameraBase* pick = system->GetCamera("PickFlaskCam");
  // The camera is on both before and after the cut, so its active flag cannot show a reactivation;
  // the activation order, which grows with each activation, can.
  const uint64_t before = pick->ActivationOrder();
  system->CutTo(*pick);
  EXPECT_GT(pick->ActivationOrder(), before);  // switched off and on again
  EXPECT_FALSE(blender->IsBlending());
  EXPECT_EQ(ViewPosition(), Vector3(2, 0, 0));
  // One more update shows that the reactivation does not start a new blend.
  Step();
  EXPECT_FALSE(blender->IsBlending());
}

struct UnknownName {
  const char* name;
  Transition transition;
  std::string camera;
};

void PrintTo(const UnknownName& c, std::ostream* out) {
  *out << c.name;
}

class CameraSystemUnknownTest : public CameraSystemTest,
                                public ::testing::WithParamInterface<UnknownName> {};

TEST_P(CameraSystemUnknownTest, UnknownNameWarnsOnceAndChangesNothing) {
  Step();
  Events::CameraTransitionEvent request;
  request.camera = GetParam().camera;
  request.transition = GetParam().transition;
  system->StartTransition(request);
  // Comparing the whole list of messages means that a second warning fails the test as well as a
  // missing one.
  EXPECT_EQ(logs.Messages(LogLevel::Warning),
            std::vector<std::string>{"No camera with the name " + GetParam().camera});
  EXPECT_EQ(ActiveCameras(), std::vector<std::string>{"CustomerCam"});
  Step();
  EXPECT_FALSE(blender->IsBlending());
  EXPECT_EQ(ViewPosition(), Vector3(1, 0, 0));
}

// The two "DrinkCam" rows send the same missing name through both transitions. "customercam" shows
// that names are matched with their case, and "Nested" is a camera that exists but was not
// registered.
INSTANTIATE_TEST_SUITE_P(
    Names, CameraSystemUnknownTest,
    ::testing::Values(UnknownName{"CutToMissing", Transition::Cut, "DrinkCam"},
                      UnknownName{"BlendToMissing", Transition::Blend, "DrinkCam"},
                      UnknownName{"OtherCase", Transition::Cut, "customercam"},
                      UnknownName{"NotADirectChild", Transition::Blend, "Nested"}),
    Testing::CaseName());

TEST_F(CameraSystemTest, StartTransitionBlendsOrCuts) {
  Step();
  Events::CameraTransitionEvent request;
  request.camera = "PickFlaskCam";
  // The transition was left at its default here, so this step also pins down that a request blends
  // unless it says otherwise.
  system->StartTransition(request);
  Step();
  EXPECT_TRUE(blender->IsBlending());
  request.camera = "MixPotionCam";
  request.transition = Transition::Cut;
  system->StartTransition(request);
  EXPECT_FALSE(blender->IsBlending());
  EXPECT_EQ(ViewPosition(), Vector3(3, 0, 0));
}

TEST_F(CameraSystemTest, BlendToNothingOrAnUnregisteredCamera) {
  // The cast selects the overload that takes a camera rather than the one that takes a name. A
  // null camera leaves the active one as it was.
  system->BlendTo(static_cast<Engine::VirtualCameraBase*>(nullptr));
  EXPECT_EQ(ActiveCameras(), std::vector<std::string>{"CustomerCam"});
  auto* nested = Child("CustomerCam/Nested").GetComponent<Engine::VirtualCameraBase>();
  // The nested object's own flag was already on, and it stays on. Its parent CustomerCam is
  // switched off like the other registered cameras.
  system->BlendTo(nested);
  EXPECT_TRUE(ActiveCameras().empty());  // every registered one is off, the other not on
  EXPECT_TRUE(Child("CustomerCam/Nested").ActiveSelf());
}

TEST_F(CameraSystemTest, GetCamerasIsACopy) {
  auto cameras = system->GetCameras();
  cameras.clear();
  EXPECT_EQ(system->GetCameras().size(), 3u);
  EXPECT_NE(system->GetCamera("MixPotionCam"), nullptr);
}

TEST_F(CameraSystemTest, TheFirstOfTwoSameNamedCamerasIsFound) {
  // Two children now share a name. The position tells them apart: x = 2 is the original, x = 3
  // would be the renamed one.
  Child("MixPotionCam").SetName("PickFlaskCam");
  EXPECT_EQ(system->GetCamera("PickFlaskCam"),
            Child("PickFlaskCam").GetComponent<Engine::VirtualCameraBase>());
  EXPECT_EQ(system->GetCamera("PickFlaskCam")->GetTransform().Position(), Vector3(2, 0, 0));
}

TEST_F(CameraSystemTest, WithoutBlenderTheNameIsEmptyAndCutsStillSwitch) {
  Step();
  // The system outlives its blender here, so it has to notice the loss: the name comes back empty,
  // and switching the objects goes on without it.
  Engine::Object::DestroyNow(blender->GetSceneObject());
  EXPECT_EQ(system->GetCurrentCameraName(), "");
  system->CutTo("PickFlaskCam");
  EXPECT_EQ(ActiveCameras(), std::vector<std::string>{"PickFlaskCam"});
}

TEST_F(CameraSystemTest, ASystemWithNoCameraChildWarnsAndDoesNotCrash) {
  // Drops whatever the fixture's own system logged, so the count below belongs to the bare one.
  logs.Clear();
  auto& empty = *FromJson(R"({"name": "Bare", "components": [{"type": "CameraSystem"}],
                              "children": [{"name": "Plain"}]})")
                     .GetComponent<CameraSystem>();
  EXPECT_TRUE(empty.GetCameras().empty());
  EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
  Step();
  // Both systems share one blender, and the bare one must not disturb the view that the first has
  // set.
  EXPECT_EQ(system->GetCurrentCameraName(), "CustomerCam");
}

}  // namespace
}  // namespace Tavik::Base
