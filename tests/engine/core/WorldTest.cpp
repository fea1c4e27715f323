#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/WorldService.h"
#include "tests/engine/core/RecordingBehaviour.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::FramePhase;
using Engine::Routine;
using Testing::Recording;
using Testing::RecordingBehaviour;

// Also notes its fixed steps.
class PhysicsRecorder : public RecordingBehaviour {
 protected:
  void PhysicsStep() override { Note("PhysicsStep"); }
};

// A service that notes its own name each time its phase runs.
class NotingService : public Engine::FrameService {
 public:
  NotingService(std::string name, Recording& recording)
      : name_(std::move(name)), recording_(recording) {}
  void Run(Engine::World&) override { recording_.Note(name_); }

 private:
  std::string name_;
  Recording& recording_;
};

// Never ends by itself. It waits before it notes, so it writes once for each frame it is resumed
// in.
Routine NoteEveryFrame(Recording& recording) {
  for (;;) {
    co_await Engine::NextFrame();
    recording.Note("routine");
  }
}

class WorldTest : public Testing::RecordingWorld {};

TEST_F(WorldTest, StepRunsTheFramePhasesInOrder) {
  PhysicsRecorder& a = Create("a").AddComponent<PhysicsRecorder>();
  Step(1, 0.01f);  // a's first frame, too short for a fixed step
  a.StartRoutine(NoteEveryFrame(recording));
  const std::vector<std::pair<FramePhase, const char*>> phases = {
      {FramePhase::FixedStep, "fixed step"},
      {FramePhase::Tweens, "tweens"},
      {FramePhase::Animation, "animation"},
      {FramePhase::CameraBlend, "camera blend"},
      {FramePhase::Render, "render"}};
  std::vector<std::unique_ptr<NotingService>> services;
  for (const auto& phase : phases) {
    services.push_back(std::make_unique<NotingService>(phase.second, recording));
    world.AddService(phase.first, *services.back());
  }
  Engine::SceneObject& b = Create("b");
  b.AddComponent<RecordingBehaviour>();
  // Only a request: b still gets its first frame and both updates, and goes after the render
  // phase.
  Engine::Object::Destroy(b);
  // Drops what was noted while setting up, such as a's first frame.
  recording.log.clear();

  Step(1, 0.01f);  // with the 0.01 s left over: exactly one fixed step

  EXPECT_EQ(recording.log,
            (std::vector<std::string>{"b:FirstFrame", "a:PhysicsStep", "fixed step", "a:Update",
                                      "b:Update", "routine", "tweens", "animation", "a:AfterUpdate",
                                      "b:AfterUpdate", "camera blend", "render", "b:OnDisable",
                                      "b:OnDestroy"}));
  // The services die with this function while the world lives on, so it has to let go of them
  // first.
  for (size_t i = 0; i < phases.size(); ++i)
    world.RemoveService(phases[i].first, *services[i]);
}

// Counts the world's fixed steps and the frames they fell in, and what a fixed step sees.
class FixedStepCounter : public Engine::FrameService {
 public:
  void Run(Engine::World&) override {
    frames.push_back(Engine::Time::FrameCount());
    // Inside a fixed step DeltaTime() gives the length of the step, 0.02 s, not that of the frame.
    deltaTimes.push_back(Engine::Time::DeltaTime());
  }
  std::vector<int64_t> frames;
  std::vector<float> deltaTimes;
};

struct FixedStepCase {
  const char* description;
  std::vector<float> frames;  // the frame times stepped, in seconds
  size_t steps;
};

TEST_F(WorldTest, FixedStepsOfFiftyPerSecondComeFromTheAccumulatedScaledTime) {
  // The third case runs one step with 0.01 s left over, then two with nothing left, then none. A
  // stall of 5 s would hold 250 steps; 17 in all show that a long frame is cut short.
  const std::vector<FixedStepCase> cases = {
      {"a second of 60 fps frames", std::vector<float>(60, 1.0f / 60.0f), 50},
      {"one long frame runs several steps", {0.1f}, 5},
      {"the remainder carries to the next frame", {0.03f, 0.03f, 0.01f}, 3},
      {"a stall is not made up for later", {5.0f, 0.01f}, 17},
  };
  for (const FixedStepCase& c : cases) {
    SCOPED_TRACE(c.description);
    Engine::World fresh;
    FixedStepCounter counter;
    fresh.AddService(FramePhase::FixedStep, counter);
    for (float dt : c.frames)
      fresh.Step(dt);
    EXPECT_EQ(counter.frames.size(), c.steps);
    for (float dt : counter.deltaTimes)
      EXPECT_FLOAT_EQ(dt, 0.02f);
  }
}

TEST_F(WorldTest, AtSixtyFramesASecondTheFirstFixedStepFallsInTheSecondFrame) {
  FixedStepCounter counter;
  world.AddService(FramePhase::FixedStep, counter);
  Step(8);
  // A step is due at each multiple of 20000 ticks. Frame 1 ends at 16667, frame 2 at 33333, and
  // frame 6 at 100000 with the fifth step. Frame 7 ends at 116667, short of 120000, so the sixth
  // step waits for frame 8.
  EXPECT_EQ(counter.frames, (std::vector<int64_t>{2, 3, 4, 5, 6, 8}));
  world.RemoveService(FramePhase::FixedStep, counter);
}

TEST_F(WorldTest, ADeferredDestroyThatIsRefusedIsLoggedAndTheFrameGoesOn) {
  Engine::SceneObject& a = Create("a");
  // The call itself goes through; the refusal comes when the frame carries the request out.
  Engine::Object::Destroy(a.GetTransform());
  // The press is a probe: it is cleared below only if the step got past the refused request.
  world.GetInput().PressPrimary();

  EXPECT_NO_THROW(Step());
  EXPECT_EQ(
      logs.Messages(Engine::LogLevel::Exception),
      std::vector<std::string>{"World::DestroyComponentNow(): a transform goes with its object"});
  EXPECT_FALSE(Engine::Input::GetPrimaryButtonDown());  // the frame ran to its end

  // The refused request is gone: a later destroy does not bring it back.
  Engine::Object::Destroy(Create("b"));
  EXPECT_NO_THROW(Step());
  EXPECT_EQ(logs.Count(Engine::LogLevel::Exception), 1);
}

TEST_F(WorldTest, AnObjectIsDestroyedAtTheEndOfAFrameOfItsOwnWorld) {
  // A Ref turns empty when its object is destroyed, so it can be asked after the object has gone.
  const Engine::Ref<Engine::SceneObject> mine(Create("mine"));
  {
    Engine::World other;  // current while it lives
    Engine::Object::Destroy(*mine);
    other.Step(kFrame);
    EXPECT_FALSE(mine.IsEmpty()) << "another world's frame destroyed it";
  }
  Step();
  EXPECT_TRUE(mine.IsEmpty());
}

// Removes another service of its phase when it runs.
class RemovingService : public Engine::FrameService {
 public:
  Engine::FrameService* victim = nullptr;
  void Run(Engine::World& world) override {
    world.RemoveService(Engine::FramePhase::Tweens, *victim);
    world.AddService(Engine::FramePhase::Tweens, *victim);  // back, for the next pass only
    // Taking itself out as well leaves the victim alone in the phase for the next step.
    world.RemoveService(Engine::FramePhase::Tweens, *this);
  }
};

TEST_F(WorldTest, AServiceRemovedDuringItsPhaseIsNotCalledInThatPass) {
  RemovingService remover;
  NotingService victim("victim", recording);
  remover.victim = &victim;
  // Goes in ahead of the victim; the other way round, the victim's name would be in the log before
  // it could be removed.
  world.AddService(Engine::FramePhase::Tweens, remover);
  world.AddService(Engine::FramePhase::Tweens, victim);
  Step();
  EXPECT_TRUE(recording.log.empty());
  Step();
  EXPECT_EQ(recording.log, std::vector<std::string>{"victim"});
}

TEST(WorldCurrentTest, SteppingAWorldMakesItCurrent) {
  Engine::World first;
  Engine::World second;
  // second was made last and so is current until this step.
  first.Step(0.1f);
  EXPECT_EQ(&Engine::World::Current(), &first);
  EXPECT_EQ(Engine::Time::FrameCount(), 1);
}

TEST(WorldCurrentTest, DestroyingWorldsInAnyOrderLeavesALiveOneCurrent) {
  Engine::World first;
  auto second = std::make_unique<Engine::World>();
  auto third = std::make_unique<Engine::World>();
  EXPECT_EQ(&Engine::World::Current(), third.get());

  second.reset();  // not the current one: the current one stays
  EXPECT_EQ(&Engine::World::Current(), third.get());

  third.reset();
  EXPECT_EQ(&Engine::World::Current(), &first);

  first.MakeCurrent();
  auto fourth = std::make_unique<Engine::World>();
  // first is made current both before and after fourth was made, and the end of fourth must leave
  // it so.
  first.MakeCurrent();
  fourth.reset();
  EXPECT_EQ(&Engine::World::Current(), &first);
}

class LaterService : public Engine::WorldService {
 public:
  explicit LaterService(Engine::World& /*world*/) {}
};

// Made before LaterService, and so destroyed after it: notes what it finds of it then.
class EarlierService : public Engine::WorldService {
 public:
  explicit EarlierService(Engine::World& world) : world_(world) {}
  ~EarlierService() override { *foundAtEnd = world_.FindService<LaterService>(); }
  LaterService** foundAtEnd = nullptr;

 private:
  Engine::World& world_;
};

// Services go in the reverse order of their making; one going finds those made after it
// gone, never a pointer to what was destroyed.
TEST(WorldCurrentTest, AServiceDestroyedLastFindsTheOnesMadeAfterItGone) {
  LaterService* found = nullptr;
  {
    Engine::World world;
    world.Service<EarlierService>().foundAtEnd = &found;
    found = &world.Service<LaterService>();
  }
  EXPECT_EQ(found, nullptr);
}

class PlainAsset : public Engine::Asset {};

// An asset freed in one world is counted by that world alone, so that what keeps pointers to
// another world's assets has no cause to read them all again.
TEST(WorldCurrentTest, AFreedAssetCountsInItsOwnWorldOnly) {
  Engine::World first;
  Engine::World second;
  Engine::Asset& asset = first.AddAsset(std::make_unique<PlainAsset>());
  first.WithdrawLastAsset(asset);
  EXPECT_EQ(first.AssetsFreed(), 1u);
  EXPECT_EQ(second.AssetsFreed(), 0u);
}

TEST(WorldCurrentTest, NoWorldIsCurrentOnceTheLastIsDestroyed) {
  // Holds only if no earlier test left a world alive; a plain TEST brings no fixture world of its
  // own.
  ASSERT_EQ(Engine::World::CurrentOrNull(), nullptr);
  { Engine::World world; }
  EXPECT_EQ(Engine::World::CurrentOrNull(), nullptr);
  EXPECT_THROW(Engine::World::Current(), std::logic_error);
}

}  // namespace
