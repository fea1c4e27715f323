/*
 * Fires impulses and follows them to the view: the source hands them to the world's impulse
 * manager, the listener on the virtual camera moves that camera's shot, and the blender carries it
 * to the main camera. The fixture sets up this whole chain, and the tests measure how far the view
 * strays from the shot's resting place.
 */
#include "engine/camera/ImpulseSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/camera/CameraBlender.h"
#include "engine/camera/CameraTypes.h"
#include "engine/camera/ImpulseListener.h"
#include "engine/camera/ImpulseManager.h"
#include "engine/camera/VirtualCamera.h"
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

class ImpulseTest : public Testing::TestWorld {
 protected:
  ImpulseTest() {
    RegisterCameraTypes();
    view = &Create("Main Camera").AddComponent<CameraBlender>().GetTransform();
    SceneObject& shot = Create("Shot");
    shot.GetTransform().SetPosition({0, 5, 0});
    shot.AddComponent<VirtualCamera>();
    listener = &shot.AddComponent<ImpulseListener>();
    source = &Create("Bump").AddComponent<ImpulseSource>();
    source->SetAmplitude(2.0f);
    source->SetFrequency(5.0f);
    source->SetDuration(0.5f);
    // One frame puts the view on the shot before any impulse starts, so offsets are measured from
    // rest.
    Step();
  }

  // The view's distance from the shot in every frame for `frames` frames.
  std::vector<float> Offsets(int frames) {
    std::vector<float> offsets;
    for (int i = 0; i < frames; ++i) {
      Step();
      offsets.push_back(glm::length(view->Position() - Vector3(0, 5, 0)));
    }
    return offsets;
  }

  size_t Active() { return world.Service<ImpulseManager>().Impulses().size(); }

  Transform* view = nullptr;
  ImpulseListener* listener = nullptr;
  ImpulseSource* source = nullptr;
};

TEST_F(ImpulseTest, ShakeStaysWithinItsStrengthAndDecaysToNothing) {
  source->GenerateImpulse({0, 5, 0}, {0, -1.5f, 0});
  EXPECT_EQ(Active(), 1u);
  // 30 frames of 1/60 s cover the 0.5 s duration, so the last frame is the first with the shake
  // over.
  const std::vector<float> during = Offsets(30);  // the half second of the shake
  float largest = 0.0f;
  for (float offset : during)
    largest = std::max(largest, offset);
  EXPECT_GT(largest, 1.0f);
  // The bound is the amplitude times the length of the impulse vector, 2 * 1.5 = 3.
  EXPECT_LE(largest, 2.0f * 1.5f);
  EXPECT_LT(during[25], during[3]);               // fading
  EXPECT_EQ(view->Position(), Vector3(0, 5, 0));  // over: exactly back
  EXPECT_EQ(Active(), 0u);
}

TEST_F(ImpulseTest, SameImpulsesShakeTheSameWay) {
  source->GenerateImpulse({0, 0, 0}, {1, 0, 0});
  const std::vector<float> first = Offsets(30);
  source->GenerateImpulse({0, 0, 0}, {1, 0, 0});
  // The first shake has ended, so the second starts from rest. Exact equality means the shake has
  // no randomness and does not depend on when it starts.
  EXPECT_EQ(Offsets(30), first);
}

TEST_F(ImpulseTest, ImpulsesAddUpAndOnlyEnabledListenersFeelThem) {
  source->GenerateImpulse({0, 0, 0}, {1, 0, 0});
  source->GenerateImpulse({0, 0, 0}, {1, 0, 0});
  EXPECT_EQ(Active(), 2u);
  Step(3);
  const float both = view->Position().x;
  // Two equal impulses must move the view twice as far as either would at this moment.
  EXPECT_NEAR(
      both,
      2.0f *
          world.Service<ImpulseManager>().Impulses()[0].DisplacementAt(world.GetTime().Seconds()).x,
      1e-5f);
  // Only four of the shake's 30 frames have run by the next check, so the view returns because the
  // listener is off, not because the impulses are over.
  listener->SetEnabled(false);
  Step();
  EXPECT_EQ(view->Position(), Vector3(0, 5, 0));
}

TEST_F(ImpulseTest, NonFiniteOrEmptyImpulsesStartNothing) {
  // Each call has one flaw: a NaN in the first vector, an infinity in the second, or a duration of
  // zero. The count is read without a step, so they must be refused at once and not merely expire.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  source->GenerateImpulse({nan, 0, 0}, {1, 0, 0});
  source->GenerateImpulse({0, 0, 0}, {0, std::numeric_limits<float>::infinity(), 0});
  source->SetDuration(0.0f);
  source->GenerateImpulse({0, 0, 0}, {1, 0, 0});
  EXPECT_EQ(Active(), 0u);
}

}  // namespace
}  // namespace Engine
