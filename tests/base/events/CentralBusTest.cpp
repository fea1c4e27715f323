#include "base/events/CentralBus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/events/CameraTransitionEvent.h"
#include "tests/support/TestWorld.h"

namespace Tavik::Events {
namespace {

using Transition = CameraTransitionEvent::Transition;

// Records the transitions it is handed, then changes the event it was given.
class TransitionRecorder {
 public:
  Engine::Callback<CameraTransitionEvent&> Handler() {
    return {this, &TransitionRecorder::OnTransition};
  }
  std::vector<std::string> seen;

 private:
  void OnTransition(CameraTransitionEvent& event) {
    seen.push_back(event.camera + (event.transition == Transition::Cut ? " cut" : " blend"));
    event.camera = "changed by " + std::to_string(seen.size());
    event.transition = Transition::Blend;
  }
};

// The bus is the test world's, so each test starts with nobody listening.
class CentralBusTest : public Testing::BareWorld {
 protected:
  TransitionRecorder first;
  TransitionRecorder second;
};

TEST_F(CentralBusTest, RaisesACopyToSubscribersUntilTheyUnsubscribeWithAnyPriority) {
  CentralBus::Subscribe(first.Handler(), 0);
  CentralBus::Subscribe(second.Handler(), 0);
  CameraTransitionEvent event;
  event.camera = "CustomerCam";
  event.transition = Transition::Cut;

  CentralBus::Raise(event);
  EXPECT_EQ(first.seen, (std::vector<std::string>{"CustomerCam cut"}));
  // The first recorder ran before and rewrote the shared copy, so its counter text and Blend
  // arrive here instead of CustomerCam and Cut.
  EXPECT_EQ(second.seen, (std::vector<std::string>{"changed by 1 blend"}));
  EXPECT_EQ(event.camera, "CustomerCam");
  EXPECT_EQ(event.transition, Transition::Cut);

  // Subscribed at 0 but removed with 3.5: the priority plays no part in finding the handler.
  CentralBus::Unsubscribe(first.Handler(), 3.5f);
  CentralBus::Raise(event);
  EXPECT_EQ(first.seen.size(), 1u);
  EXPECT_EQ(second.seen.size(), 2u);
}

// With no world running nobody can be listening: a raise or an unsubscription does nothing,
// and a subscription, which would have no bus to join, is refused.
TEST(CentralBusWithoutWorldTest, RaisesAndUnsubscriptionsDoNothingAndSubscriptionsAreRefused) {
  ASSERT_EQ(Engine::World::CurrentOrNull(), nullptr);
  TransitionRecorder recorder;
  EXPECT_NO_THROW(CentralBus::Raise(CameraTransitionEvent{}));
  EXPECT_NO_THROW(CentralBus::Unsubscribe(recorder.Handler(), 0));
  EXPECT_THROW(CentralBus::Subscribe(recorder.Handler(), 0), std::logic_error);
  EXPECT_TRUE(recorder.seen.empty());
}

class CentralBusOwnerTest : public Testing::TestWorld {};

TEST_F(CentralBusOwnerTest, ALambdaHandlesTemporariesUntilItsOwnerIsDestroyed) {
  Engine::SceneObject& owner = Create("owner");
  Engine::SceneObject& gone = Create("gone");
  std::vector<std::string> seen;
  // A lambda can't be built again to match, so the returned handler is kept for unsubscribing.
  // That has to happen before `seen`, captured by reference, goes out of scope.
  const auto handler = CentralBus::Subscribe<CameraTransitionEvent>(
      owner, [&seen](CameraTransitionEvent& e) { seen.push_back(e.camera); }, 0);
  CentralBus::Subscribe<CameraTransitionEvent>(
      gone, [&seen](CameraTransitionEvent&) { seen.push_back("gone"); }, 1);
  Engine::Object::DestroyNow(gone);

  CentralBus::Raise(CameraTransitionEvent{{}, "DrinkCam", Transition::Cut});
  CentralBus::Unsubscribe(handler, 0);
  CentralBus::Raise(CameraTransitionEvent{{}, "Ignored", Transition::Cut});

  EXPECT_EQ(seen, std::vector<std::string>{"DrinkCam"});
  EXPECT_TRUE(logs.Entries().empty()) << "a destroyed handler is skipped, not called";
}

// Worlds side by side each hear only their own raises, however the raises alternate between
// them; a world made where one was destroyed (the same storage: the same address) starts with
// nobody listening, and a world whose bus went hears nothing either.
TEST(CentralBusWorldsTest, EachWorldHearsItsOwnRaisesAcrossSwitchesAndDestructions) {
  const CameraTransitionEvent event{{}, "ShopCam", Transition::Cut};
  TransitionRecorder inFirst;
  TransitionRecorder inSecond;
  std::optional<Engine::World> first(std::in_place);
  CentralBus::Subscribe(inFirst.Handler(), 0);
  std::optional<Engine::World> second(std::in_place);
  CentralBus::Subscribe(inSecond.Handler(), 0);
  for (int i = 0; i < 3; ++i) {
    first->MakeCurrent();
    CentralBus::Raise(event);
    second->MakeCurrent();
    CentralBus::Raise(event);
    CentralBus::Raise(event);
  }
  EXPECT_EQ(inFirst.seen.size(), 3u);
  EXPECT_EQ(inSecond.seen.size(), 6u);

  for (int round = 0; round < 3; ++round) {
    first->MakeCurrent();
    CentralBus::Raise(event);  // the last raise, in the world about to go
    first.reset();
    first.emplace();
    CentralBus::Raise(event);
  }
  second.reset();
  first->MakeCurrent();
  CentralBus::Raise(event);
  EXPECT_EQ(inFirst.seen.size(), 4u);
  EXPECT_EQ(inSecond.seen.size(), 6u);
}
}  // namespace
}  // namespace Tavik::Events
