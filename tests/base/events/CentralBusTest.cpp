#include "base/events/CentralBus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/events/CameraTransitionEvent.h"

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

// The central bus lives for the whole test program, so every test leaves it as it found it.
class CentralBusTest : public ::testing::Test {
 protected:
  void TearDown() override {
    CentralBus::Unsubscribe(first.Handler(), 0);
    CentralBus::Unsubscribe(second.Handler(), 0);
  }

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
  EXPECT_EQ(second.seen, (std::vector<std::string>{"changed by 1 blend"}));
  EXPECT_EQ(event.camera, "CustomerCam");
  EXPECT_EQ(event.transition, Transition::Cut);

  CentralBus::Unsubscribe(first.Handler(), 3.5f);
  CentralBus::Raise(event);
  EXPECT_EQ(first.seen.size(), 1u);
  EXPECT_EQ(second.seen.size(), 2u);
}

}  // namespace
}  // namespace Tavik::Events
