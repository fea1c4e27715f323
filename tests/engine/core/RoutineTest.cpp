/*
 * Checks routines, the coroutines a behaviour starts and the world resumes as it steps. Most tests
 * have a Host start WaitOnce(), which notes "started", awaits one wait and notes "resumed" in a
 * Probe; they then step the world and compare the notes, frame numbers and clocks. An AliveFlag
 * inside the coroutine shows when its frame is destroyed, which tells a routine that has ended
 * from one that is merely waiting. Routines refer to their probes, so a probe has to outlive the
 * routines that use it.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/WorldInternals.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::NextFrame;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::SceneObject;
using Engine::Time;
using Engine::WaitForSeconds;
using Engine::WaitForSecondsRealtime;
using Engine::WaitUntil;

// Owns the routines of a test, and can run a step in its Update.
class Host : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // Empty unless a test sets them, and skipped while empty.
  std::function<void()> onUpdate, onDestroy;
  int updates = 0;

 protected:
  void Update() override {
    ++updates;
    if (onUpdate) onUpdate();
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }
};

// What a routine went through. `alive` is held up by a local of the routine, so it shows
// whether the routine's frame (and its locals) still exist.
struct Probe {
  std::vector<std::string> notes;
  bool alive = false;
  // -1 means not reached yet; tests step the world until resumeFrame is no longer negative.
  int64_t startFrame = -1, resumeFrame = -1;
  // The world's clocks, in ticks, when the routine started and resumed.
  Engine::TimeState start, resume;
  std::function<void()> onResume;

  void Started() {
    notes.push_back("started");
    startFrame = Time::FrameCount();
    start = Engine::World::Current().GetTime();
  }
  void Resumed() {
    notes.push_back("resumed");
    resumeFrame = Time::FrameCount();
    resume = Engine::World::Current().GetTime();
    // Runs last, when the notes and clocks are already recorded, and while this routine's own
    // locals still exist.
    if (onResume) onResume();
  }
};

// Holds the flag up for exactly its own lifetime. It cannot be copied, because the end of a copy
// would lower the flag while the original still lived.
class AliveFlag {
 public:
  explicit AliveFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~AliveFlag() { flag_ = false; }
  AliveFlag(const AliveFlag&) = delete;
  AliveFlag& operator=(const AliveFlag&) = delete;

 private:
  bool& flag_;
};

// The wait is taken by value, so the coroutine frame keeps its own copy and a temporary such as
// NextFrame() may be passed. The probe is only referred to and has to outlive the routine.
template <class Wait>
Routine WaitOnce(Wait wait, Probe& probe) {
  AliveFlag alive(probe.alive);
  probe.Started();
  co_await wait;
  probe.Resumed();
}

class RoutineTest : public Testing::TestWorld {
 protected:
  RoutineTest() : host(Create("host").AddComponent<Host>()) {}
  // Routines hold references to the probes: end them while the probes still exist.
  ~RoutineTest() override { Engine::WorldInternals::Routines(world).StopAll(); }

  Probe& NewProbe() { return probes.emplace_back(); }

  // A deque keeps references to its elements valid as it grows at the end; a vector could move
  // them and leave running routines with dangling references.
  std::deque<Probe> probes;
  Host& host;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndEndsAfterItsLastStep) {
  Probe& p = NewProbe();
  const RoutineHandle handle = host.StartRoutine(WaitOnce(NextFrame(), p));
  // No step has run yet: the part before the first wait ran inside StartRoutine().
  EXPECT_EQ(p.notes, std::vector<std::string>{"started"});
  EXPECT_TRUE(p.alive);
  EXPECT_TRUE(Engine::WorldInternals::Routines(world).IsRunning(handle));

  Step();

  EXPECT_EQ(p.notes, (std::vector<std::string>{"started", "resumed"}));
  EXPECT_FALSE(p.alive);
  EXPECT_FALSE(Engine::WorldInternals::Routines(world).IsRunning(handle));
  EXPECT_EQ(Engine::WorldInternals::Routines(world).RunningCount(), 0u);
}

struct TimedWaitCase {
  const char* description;
  float timeScale;
  bool realtime;
  bool resumes;  // within three seconds of real time
};

TEST_F(RoutineTest, TimedWaitsResumeOnTheFirstFrameTheirClockHasReachedTheTime) {
  const std::vector<TimedWaitCase> cases = {
      {"WaitForSeconds counts scaled time", 1, false, true},
      {"WaitForSeconds at half speed", 0.5f, false, true},
      {"WaitForSeconds stops with the time scale at 0", 0, false, false},
      {"WaitForSecondsRealtime goes on at time scale 0", 0, true, true},
      {"WaitForSecondsRealtime at double speed", 2, true, true},
  };
  for (const TimedWaitCase& c : cases) {
    SCOPED_TRACE(c.description);
    // Declared before the world, so that the world and any routine still waiting in it are
    // destroyed first, while the probe exists.
    Probe p;
    Engine::World fresh;
    Host& owner = fresh.CreateSceneObject("owner").AddComponent<Host>();
    Time::SetTimeScale(0.5f);  // start at some odd time, with the two clocks apart
    // Seven frames at half speed move the scaled clock by only 3.5 frames' worth of time, which
    // leaves it behind the real one.
    for (int i = 0; i < 7; ++i)
      fresh.Step(kFrame);
    Time::SetTimeScale(c.timeScale);
    owner.StartRoutine(c.realtime ? WaitOnce(WaitForSecondsRealtime(0.5), p)
                                  : WaitOnce(WaitForSeconds(0.5), p));
    // The limit is in real time because the scaled clock stands still at time scale 0 and would
    // never end the loop. Three seconds leave room for the slowest case that resumes: at half
    // speed, 0.5 scaled seconds take one real second.
    while (p.resumeFrame < 0 && Time::UnscaledNow() < p.start.UnscaledSeconds() + 3)
      fresh.Step(kFrame);

    if (!c.resumes) {
      EXPECT_EQ(p.notes, std::vector<std::string>{"started"});
      continue;
    }
    // Measured on the clock the wait counts. At double speed a realtime wait of 0.5 seconds moves
    // the scaled clock by about one second, so the other clock would give a wrong figure.
    const Engine::Ticks waited =
        c.realtime ? p.resume.unscaledNow - p.start.unscaledNow : p.resume.now - p.start.now;
    const Engine::Ticks lastFrame = c.realtime ? p.resume.unscaledDelta : p.resume.delta;
    EXPECT_GE(waited, Engine::ToTicks(0.5));
    EXPECT_LT(waited - lastFrame, Engine::ToTicks(0.5));  // the frame before had not reached it
  }
}

struct FirstResumeCase {
  const char* description;
  // A function and not a finished Routine, so that the coroutine is created at the moment the case
  // starts it.
  Routine (*start)(Probe&);
  bool fromUpdate;  // started inside an Update rather than between frames
};

Routine AwaitNextFrame(Probe& p) {
  return WaitOnce(NextFrame(), p);
}
Routine AwaitZeroSeconds(Probe& p) {
  return WaitOnce(WaitForSeconds(0), p);
}
Routine AwaitZeroRealSeconds(Probe& p) {
  return WaitOnce(WaitForSecondsRealtime(0), p);
}
// Holds from the start: the wait still lasts into the next frame.
Routine AwaitTrue(Probe& p) {
  return WaitOnce(WaitUntil([] { return true; }), p);
}

TEST_F(RoutineTest, AWaitNeverEndsInTheFrameItBegan) {
  const std::vector<FirstResumeCase> cases = {
      {"NextFrame between frames", &AwaitNextFrame, false},
      {"NextFrame inside an Update", &AwaitNextFrame, true},
      {"WaitForSeconds(0) inside an Update", &AwaitZeroSeconds, true},
      {"WaitForSecondsRealtime(0) inside an Update", &AwaitZeroRealSeconds, true},
      {"WaitUntil inside an Update", &AwaitTrue, true},
      {"WaitUntil between frames", &AwaitTrue, false},
  };
  for (const FirstResumeCase& c : cases) {
    SCOPED_TRACE(c.description);
    Probe& p = NewProbe();
    if (c.fromUpdate) {
      // Update runs in each of the three steps below, and the flag lets only the first one start a
      // routine. The flag lives in the stored lambda, so the hook also stays quiet in later cases,
      // where it is still set.
      host.onUpdate = [&, started = false]() mutable {
        if (started) return;
        started = true;
        host.StartRoutine(c.start(p));
      };
    } else {
      host.StartRoutine(c.start(p));
    }
    // More frames than needed, so that a second resume would show up in the notes.
    Step(3);
    ASSERT_EQ(p.notes, (std::vector<std::string>{"started", "resumed"}));
    // Exactly one frame later, neither the same frame nor a later one, even for a wait of zero or
    // a condition that already holds.
    EXPECT_EQ(p.resumeFrame, p.startFrame + 1);
  }
}

TEST_F(RoutineTest, WaitUntilPollsOnceAFrameAndResumesInTheFrameItHolds) {
  Probe& p = NewProbe();
  bool ready = false;
  int polls = 0;
  host.StartRoutine(WaitOnce(WaitUntil([&] {
                               ++polls;
                               return ready;
                             }),
                             p));
  Step(3);
  EXPECT_EQ(p.notes, std::vector<std::string>{"started"});
  EXPECT_EQ(polls, 3);  // once a frame, from the frame after it began to wait

  // Changed between frames, so the next poll is the first to see it, and the routine resumes in
  // that same frame.
  ready = true;
  Step();
  EXPECT_EQ(p.notes, (std::vector<std::string>{"started", "resumed"}));
  EXPECT_EQ(p.resumeFrame, Time::FrameCount());
}

TEST_F(RoutineTest, AwaitingARoutineResumesWhenItEnds) {
  Probe& inner = NewProbe();
  Probe& outer = NewProbe();
  bool innerAliveAtOuterResume = true;
  outer.onResume = [&] { innerAliveAtOuterResume = inner.alive; };
  const RoutineHandle innerHandle = host.StartRoutine(WaitOnce(WaitForSeconds(0.1), inner));
  host.StartRoutine(WaitOnce(innerHandle, outer));

  ASSERT_TRUE(StepUntil([&] { return outer.resumeFrame >= 0; }, 1));
  EXPECT_EQ(outer.resumeFrame, inner.resumeFrame);  // the same frame, just after it
  // The inner routine's locals are already destroyed when the outer one goes on, so the outer may
  // rely on their cleanup.
  EXPECT_FALSE(innerAliveAtOuterResume);

  // A routine that already ended is no wait at all.
  Probe& late = NewProbe();
  host.StartRoutine(WaitOnce(innerHandle, late));
  // No step in between: the routine ran to its end inside StartRoutine().
  EXPECT_EQ(late.notes, (std::vector<std::string>{"started", "resumed"}));
}

TEST_F(RoutineTest, AwaitingARoutineThatIsStoppedResumesInTheNextRoutinePhase) {
  Probe& inner = NewProbe();
  Probe& outer = NewProbe();
  // Far longer than the test steps, so only StopRoutine() can end this wait.
  const RoutineHandle innerHandle = host.StartRoutine(WaitOnce(WaitForSeconds(100), inner));
  host.StartRoutine(WaitOnce(innerHandle, outer));

  host.StopRoutine(innerHandle);
  // Stopping the inner routine does not run the outer one from within the call; it only becomes
  // due for the next step.
  EXPECT_EQ(outer.notes, std::vector<std::string>{"started"});
  Step();
  EXPECT_EQ(outer.notes, (std::vector<std::string>{"started", "resumed"}));
}

TEST_F(RoutineTest, StopRoutineAndStopAllRoutinesEndRoutinesAtOnce) {
  Probe& first = NewProbe();
  Probe& second = NewProbe();
  Probe& elsewhere = NewProbe();
  const RoutineHandle firstHandle = host.StartRoutine(WaitOnce(WaitForSeconds(1), first));
  host.StartRoutine(WaitOnce(NextFrame(), second));
  Host& other = Create("other").AddComponent<Host>();
  other.StartRoutine(WaitOnce(WaitForSeconds(1), elsewhere));

  host.StopRoutine(firstHandle);
  // The coroutine's locals are destroyed before StopRoutine() returns, not at the next frame.
  EXPECT_FALSE(first.alive);
  EXPECT_TRUE(second.alive);
  host.StopAllRoutines();
  EXPECT_FALSE(second.alive);
  EXPECT_TRUE(elsewhere.alive);   // another behaviour's routines go on
  host.StopRoutine(firstHandle);  // a second time: nothing

  // Longer than the one-second waits, so a routine that had only been paused would resume here and
  // be noticed.
  StepFor(1.5);
  EXPECT_EQ(first.notes, std::vector<std::string>{"started"});
  EXPECT_EQ(second.notes, std::vector<std::string>{"started"});
  EXPECT_EQ(elsewhere.notes, (std::vector<std::string>{"started", "resumed"}));
}

Routine StopsItself(Host& host, Probe& p) {
  AliveFlag alive(p.alive);
  co_await NextFrame();
  // Stops the very routine that is running. Its frame cannot be destroyed under the code it is
  // executing, so it carries on to the next co_await and ends there.
  host.StopAllRoutines();
  p.notes.push_back("goes on to its next wait");
  co_await NextFrame();
  p.notes.push_back("never");
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
  Probe& p = NewProbe();
  host.StartRoutine(StopsItself(host, p));
  Step(3);
  EXPECT_EQ(p.notes, std::vector<std::string>{"goes on to its next wait"});
  // Shows that the frame is gone, not left suspended at its second wait.
  EXPECT_FALSE(p.alive);
}

// One way to treat the owner of a waiting routine, and whether that ends the routine. Each act
// gets the behaviour, its object and the object's parent, and uses the one it is about.
struct OwnerCase {
  const char* description;
  std::function<void(Host& host, SceneObject& object, SceneObject& parent)> act;
  bool ends;
};

TEST_F(RoutineTest, RoutinesEndWhenTheirObjectIsDeactivatedOrDestroyed) {
  const std::vector<OwnerCase> cases = {
      {"the object deactivated", [](Host&, SceneObject& o, SceneObject&) { o.SetActive(false); },
       true},
      {"a parent deactivated", [](Host&, SceneObject&, SceneObject& p) { p.SetActive(false); },
       true},
      {"the object destroyed now",
       [](Host&, SceneObject& o, SceneObject&) { Engine::Object::DestroyNow(o); }, true},
      {"the object destroyed at the end of the frame",
       [](Host&, SceneObject& o, SceneObject&) { Engine::Object::Destroy(o); }, true},
      {"the parent destroyed now",
       [](Host&, SceneObject&, SceneObject& p) { Engine::Object::DestroyNow(p); }, true},
      {"the behaviour destroyed now",
       [](Host& h, SceneObject&, SceneObject&) { Engine::Object::DestroyNow(h); }, true},
      {"the behaviour disabled: its routines go on",
       [](Host& h, SceneObject&, SceneObject&) { h.SetEnabled(false); }, false},
  };
  for (const OwnerCase& c : cases) {
    SCOPED_TRACE(c.description);
    Probe p;
    Engine::World fresh;
    SceneObject& parent = fresh.CreateSceneObject("parent");
    SceneObject& object = fresh.CreateSceneObject("object", &parent.GetTransform());
    Host& owner = object.AddComponent<Host>();
    owner.StartRoutine(WaitOnce(WaitForSeconds(0.5), p));

    c.act(owner, object, parent);
    // One whole frame, so that the deferred Destroy() has taken effect too. The wait of 0.5
    // seconds is not over yet, so a routine that is missing now was ended by the act.
    fresh.Step(kFrame);

    EXPECT_EQ(p.alive, !c.ends);
    EXPECT_EQ(Engine::WorldInternals::Routines(fresh).RunningCount(), c.ends ? 0u : 1u);
    for (int i = 0; i < 60; ++i)
      fresh.Step(kFrame);
    // An ended routine has only "started"; the one that goes on has had time to add "resumed".
    EXPECT_EQ(p.notes.size(), c.ends ? 1u : 2u);
  }
}

Routine ThrowsAfterAFrame(Probe& p) {
  AliveFlag alive(p.alive);
  co_await NextFrame();
  throw std::runtime_error("routine failed");
}

// The co_return is never reached, but it makes this function a coroutine. Without it the exception
// would leave the call itself, before StartRoutine() was entered.
Routine ThrowsAtOnce() {
  throw std::runtime_error("routine failed at once");
  co_return;
}

TEST_F(RoutineTest, AnExceptionInARoutineIsLoggedAndEndsOnlyThatRoutine) {
  Probe& failing = NewProbe();
  Probe& steady = NewProbe();
  host.StartRoutine(ThrowsAfterAFrame(failing));
  host.StartRoutine(WaitOnce(WaitForSeconds(0.1), steady));
  EXPECT_NO_THROW(host.StartRoutine(ThrowsAtOnce()));

  Step();

  // In order of events: the first was thrown inside StartRoutine(), the second when Step() resumed
  // the other routine.
  EXPECT_EQ(logs.Messages(Engine::LogLevel::Exception),
            (std::vector<std::string>{"routine failed at once", "routine failed"}));
  EXPECT_FALSE(failing.alive);
  EXPECT_TRUE(steady.alive);
  StepFor(0.2);
  EXPECT_EQ(steady.notes, (std::vector<std::string>{"started", "resumed"}));
  // The behaviour that owned the failed routines still gets its updates.
  EXPECT_GT(host.updates, 1);
}

TEST_F(RoutineTest, StartRoutineOnAnInactiveObjectThrows) {
  Probe& p = NewProbe();
  SceneObject& parent = Create("parent");
  // Inactive only through its parent, whereas host is switched off itself; both have to be
  // refused.
  Host& below = Create("below", &parent).AddComponent<Host>();
  parent.SetActive(false);
  host.GetSceneObject().SetActive(false);

  EXPECT_THROW(host.StartRoutine(WaitOnce(NextFrame(), p)), std::logic_error);
  EXPECT_THROW(below.StartRoutine(WaitOnce(NextFrame(), p)), std::logic_error);
  // Calling WaitOnce() creates the coroutine without running its body, so a refused routine leaves
  // no trace.
  EXPECT_TRUE(p.notes.empty());
  EXPECT_EQ(Engine::WorldInternals::Routines(world).RunningCount(), 0u);
}

TEST_F(RoutineTest, StartRoutineOnABehaviourBeingDestroyedThrows) {
  Probe& p = NewProbe();
  SceneObject& dying = Create("dying");
  Host& first = dying.AddComponent<Host>();
  Host& second = dying.AddComponent<Host>();
  // By the time the second hears of its end, the first is through with its own.
  second.onDestroy = [&] { first.StartRoutine(WaitOnce(NextFrame(), p)); };

  Engine::Object::DestroyNow(dying);

  // The exception thrown in the OnDestroy hook does not leave DestroyNow(); it ends up in the log.
  EXPECT_EQ(logs.Messages(Engine::LogLevel::Exception),
            std::vector<std::string>{"Behaviour::StartRoutine(): \"dying\" is not active"});
  EXPECT_EQ(Engine::WorldInternals::Routines(world).RunningCount(), 0u);
  EXPECT_TRUE(p.notes.empty());
}

}  // namespace
