/*
 * Checks that times kept as whole microseconds make timers exact. The plain tests cover the
 * conversion from seconds, the world clock and the counting of a rate's moments. The parameterised
 * test then starts one timer of a given kind through Start(), which hands back a function telling
 * whether the timer is done, and steps the world until that function says yes. The number of
 * frames stepped must equal the one worked out in integers, so a timer that is a frame early or
 * late fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/camera/CameraBlender.h"
#include "engine/camera/CameraTypes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Routine.h"
#include "engine/core/Ticks.h"
#include "engine/core/Time.h"
#include "engine/core/WorldInternals.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TypewriterEffect.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::SceneObject;
using Engine::Ticks;

struct RoundingCase {
  const char* description;
  double seconds;
  Ticks ticks;
};

TEST(TicksTest, SecondsRoundToTheNearestTickAndStayInRange) {
  const double inf = std::numeric_limits<double>::infinity();
  // A float is widened to double with its error: 0.02f is about 0.01999999955, or 19999.9996
  // ticks, and must still give 20000. 1/60 s is 16666.67 ticks and goes up to 16667.
  const RoundingCase cases[] = {
      {"a float 0.02 is 20 ms", 0.02f, 20000},
      {"a float 1.2 is 1.2 s", 1.2f, 1200000},
      {"1/60 s is no whole number of ticks", 1.0 / 60, 16667},
      {"half a tick rounds up", 0.5e-6, 1},
      {"NaN is no time", std::nan(""), 0},
      {"infinity is the end of time", inf, Engine::kEndOfTime},
      {"and minus infinity its opposite", -inf, -Engine::kEndOfTime},
  };
  for (const RoundingCase& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(Engine::ToTicks(c.seconds), c.ticks);
  }
}

TEST(TicksTest, TheWorldClockIsTheSumOfItsFramesRoundedOnceNotFrameByFrame) {
  Engine::World world;
  double seconds = 0;
  for (int i = 0; i < 3600; ++i) {
    world.Step(1.0f / 60);
    // The float 1/60 is added up in double, so the expected sum carries the same float error as
    // the frames handed to Step() and only the rounding is under test.
    seconds += 1.0f / 60;
  }
  // A minute of 1/60 s frames rounded one by one would have gained 1200 ticks.
  EXPECT_EQ(world.GetTime().now, Engine::ToTicks(seconds));
  EXPECT_EQ(world.GetTime().unscaledNow, Engine::ToTicks(seconds));
}

struct CountCase {
  const char* description;
  Ticks elapsed;
  double perSecond;
  int64_t count;
};

TEST(TicksTest, CountReachedCountsTheMomentsOfARateByTheirTicks) {
  // The rate 1 / 1.52f is a float a little below the true one, so 1.52 s times the rate is about
  // 0.99999999. Cutting that off would give 0, yet the count must be 1 at tick 1520000 and 0 one
  // tick before. Two thirds of a second is 666666.67 ticks, so the second moment of three a second
  // belongs to tick 666667. The last case is capped at 2^53, up to which a double holds every
  // whole number.
  const CountCase cases[] = {
      {"once every 1.52 s, at 1.52 s", 1520000, 1 / 1.52f, 1},
      {"once every 1.52 s, a tick before", 1519999, 1 / 1.52f, 0},
      {"three a second, at 2/3 s", 666667, 3, 2},
      {"three a second, a tick before 1 s", 999999, 3, 2},
      {"three a second, at 1 s", 1000000, 3, 3},
      {"no rate", 1000000, 0, 0},
      {"a rate that is not a number", 1000000, std::nan(""), 0},
      {"more than can be counted", Engine::kEndOfTime, 1e300, int64_t{1} << 53},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(Engine::CountReached(c.elapsed, c.perSecond), c.count);
  }
}

// Every kind of timer the engine runs; each is started before the first frame and waits
// for the same time t.
enum class Timer {
  Routine,
  RealtimeRoutine,
  FixedSteps,
  Tween,
  DelayedCall,
  CameraBlend,
  Animation,
  ParticleDuration,
  ParticleEmission,
  Typewriter,
  Timeline,
};

const char* NameOf(Timer timer) {
  switch (timer) {
    case Timer::Routine:
      return "Routine";
    case Timer::RealtimeRoutine:
      return "RealtimeRoutine";
    case Timer::FixedSteps:
      return "FixedSteps";
    case Timer::Tween:
      return "Tween";
    case Timer::DelayedCall:
      return "DelayedCall";
    case Timer::CameraBlend:
      return "CameraBlend";
    case Timer::Animation:
      return "Animation";
    case Timer::ParticleDuration:
      return "ParticleDuration";
    case Timer::ParticleEmission:
      return "ParticleEmission";
    case Timer::Typewriter:
      return "Typewriter";
    case Timer::Timeline:
      return "Timeline";
  }
  // No enumerator gets here; the return covers a value cast from some other integer.
  return "Unknown";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Timer.
// Without it a failing case would print the raw enum value.
void PrintTo(Timer timer, std::ostream* out) {
  *out << NameOf(timer);
}

// Owns the routines.
class Host : public Engine::Behaviour {};

// wait is taken by value so that it lives in the coroutine's frame while the routine is suspended.
// done is only referred to, so the flag has to outlive the routine.
template <class Wait>
Engine::Routine SetWhenDone(Wait wait, bool& done) {
  co_await wait;
  done = true;
}

// %g keeps six significant digits: 1.52 stays "1.52" and 1 / 1.2 becomes "0.833333". The
// reciprocal of that is 1.2000005 s, which still rounds to tick 1200000.
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

using ReachCase = std::tuple<Timer, int /*frames per second*/, int /*t in milliseconds*/>;

class TimerReachTest : public Testing::TestWorld, public ::testing::WithParamInterface<ReachCase> {
 protected:
  TimerReachTest() {
    Engine::RegisterAnimationTypes();
    Engine::RegisterCameraTypes();
    Engine::RegisterUiTypes();
  }
  // A routine that has not finished still refers to done_, so all routines stop here, before the
  // members go and before the base class is torn down.
  ~TimerReachTest() override { Engine::WorldInternals::Routines(world).StopAll(); }

  // Starts the timer and returns a test of whether it has reached t.
  std::function<bool()> Start(Timer timer, int milliseconds) {
    const double t = milliseconds / 1000.0;
    switch (timer) {
      case Timer::Routine:
        host().StartRoutine(SetWhenDone(Engine::WaitForSeconds(t), done_));
        return [this] { return done_; };
      case Timer::RealtimeRoutine:
        host().StartRoutine(SetWhenDone(Engine::WaitForSecondsRealtime(t), done_));
        return [this] { return done_; };
      case Timer::FixedSteps:
        // No object is needed: the fixed clock itself is compared with t. Each t in the suite is a
        // multiple of the 20 ms step, so the clock can land on it exactly.
        return [this, t] { return Engine::Reached(world.GetTime().fixedNow, Engine::ToTicks(t)); };
      case Timer::Tween:
        // Only the completion matters, so the getter is constant and the setter drops its value.
        Runner()
            .To(
                host(), [] { return 0.0f; }, [](float) {}, 1.0f, static_cast<float>(t))
            .OnComplete([this] { done_ = true; });
        return [this] { return done_; };
      case Timer::DelayedCall:
        Runner().DelayedCall(static_cast<float>(t), [this] { done_ = true; });
        return [this] { return done_; };
      case Timer::CameraBlend:
        return StartBlend(static_cast<float>(t));
      case Timer::Animation:
        return StartAnimation(t);
      // With a rate of 0 no particle's lifetime has a say in when the system stops.
      case Timer::ParticleDuration:
        return StartParticles(R"("looping": false, "rateOverTime": 0, "duration": )" + Seconds(t),
                              [](const Engine::ParticleSystem& s) { return !s.IsPlaying(); });
      case Timer::ParticleEmission:
        // The first particle is due after 1 / rate seconds.
        return StartParticles(
            R"("rateOverTime": )" + Seconds(1.0 / t),
            [](const Engine::ParticleSystem& s) { return s.ParticleCount() > 0; });
      case Timer::Typewriter:
        return StartTypewriter(t);
      case Timer::Timeline:
        return StartTimeline(t);
    }
    // A value without a case gets a test that is never true, which lets the frame loop run out and
    // the comparison fail.
    return [] { return false; };
  }

  Host& host() {
    // Made on first use, so the kinds that need no owner add no object.
    if (!host_) host_ = &Create("Host").AddComponent<Host>();
    return *host_;
  }
  Engine::TweenRunner& Runner() { return world.Service<Engine::TweenRunner>(); }

  void AddVirtualCamera(const char* name, int32_t priority) {
    Create(name).AddComponent<Engine::VirtualCamera>().SetPriority(priority);
  }

  // The blend needs two updates: the blender first takes From, then finds To with the higher
  // priority 20 and starts moving to it. With both cameras present at the first update there would
  // be no blend to wait for.
  std::function<bool()> StartBlend(float t) {
    auto& blender = Create("Main Camera").AddComponent<Engine::CameraBlender>();
    blender.SetDefaultBlend({Engine::CameraBlendStyle::Linear, t});
    AddVirtualCamera("From", 10);
    blender.ManualUpdate();  // the first camera is taken at once
    AddVirtualCamera("To", 20);
    blender.ManualUpdate();  // the blend starts before the first frame
    return [&blender] { return !blender.IsBlending(); };
  }

  // A clip of length t whose last key shows a flag.
  void AddFlagClip(double t) {
    AssetFromJson(R"({"type": "AnimationClip", "name": "Raise", "tracks": [
      {"path": "Flag", "property": "Active", "keys": [{"time": 0, "active": false},
                                                        {"time": )" +
                  Seconds(t) + R"(, "active": true}]}]})");
  }
  // Child 0 is the Flag from the JSON. The test asserts that the timer is not done before the
  // first frame, so the key at time 0 must have hidden the flag by the time the object is built.
  std::function<bool()> FlagShown(SceneObject& root) {
    SceneObject& flag = root.GetTransform().GetChild(0).GetSceneObject();
    return [&flag] { return flag.ActiveSelf(); };
  }

  std::function<bool()> StartAnimation(double t) {
    // Assets are made before what names them: the clip, then the controller, then the object.
    AddFlagClip(t);
    AssetFromJson(R"({"type": "AnimatorController", "name": "Flagger",
      "states": [{"name": "Raise", "clip": {"asset": "Raise"}}]})");
    return FlagShown(FromJson(R"({"name": "Pole", "components": [{"type": "AnimationController",
      "controller": {"asset": "Flagger"}}], "children": [{"name": "Flag"}]})"));
  }

  std::function<bool()> StartTimeline(double t) {
    AddFlagClip(t);
    SceneObject& pole = FromJson(R"({"name": "Pole", "components": [{"type": "TimelinePlayer",
      "clip": {"asset": "Raise"}}], "children": [{"name": "Flag"}]})");
    auto& player = *pole.GetComponent<Engine::TimelinePlayer>();
    // Here the end of playing is the signal, not the flag.
    return [&player] { return !player.IsPlaying(); };
  }

  // fields goes into the JSON as it stands, so it must be a list of members with no comma at its
  // end. The lifetime of 100 outlasts the run, so the first particle is still alive when it is
  // counted.
  std::function<bool()> StartParticles(const std::string& fields,
                                       std::function<bool(const Engine::ParticleSystem&)> done) {
    SceneObject& object = FromJson(R"({"name": "Sparks", "components": [{"type": "ParticleSystem",
      "startLifetime": 100, )" + fields +
                                   "}]}");
    auto& system = *object.GetComponent<Engine::ParticleSystem>();
    return [&system, done] { return done(system); };
  }

  std::function<bool()> StartTypewriter(double t) {
    SceneObject& line = Create("Line");
    auto& text = line.AddComponent<Engine::TextField>();
    auto& typewriter = line.AddComponent<Engine::TypewriterEffect>();
    // The text has ten characters, the space included, so at 10 / t a second the tenth is due at
    // t.
    typewriter.SetCharactersPerSecond(static_cast<float>(10 / t));
    typewriter.ShowText("ten letter");
    return [&text] { return text.VisibleText() == "ten letter"; };
  }

  Host* host_ = nullptr;
  bool done_ = false;
};

// "Tween_60fps_1520ms": the timer, the frame rate and t.
std::string CaseName(const ::testing::TestParamInfo<ReachCase>& info) {
  // GoogleTest wants these names unique and made of letters, digits and underscores, which is why
  // t appears in whole milliseconds.
  const auto [timer, fps, milliseconds] = info.param;
  return std::string(NameOf(timer)) + "_" + std::to_string(fps) + "fps_" +
         std::to_string(milliseconds) + "ms";
}

// The expected frame is rounded up in integers: 1520 ms at 60 fps is (91200 + 999) / 1000, or
// frame 92, while 1200 ms gives exactly 72.
TEST_P(TimerReachTest, EveryTimerReachesItsTimeInTheFirstFrameWhoseClockReachesIt) {
  const auto [timer, fps, milliseconds] = GetParam();
  const std::function<bool()> reached = Start(timer, milliseconds);
  ASSERT_FALSE(reached());
  // Frames of 1/fps s: the first frame at or past t, counted exactly.
  const int expected = (milliseconds * fps + 999) / 1000;
  int frame = 0;
  // The five spare frames end the loop for a timer that never fires.
  while (!reached() && frame < expected + 5) {
    // The float 1/50 is a little under 0.02, so 25 frames add up to about 0.49999999 s. Only the
    // rounding to ticks lets a 500 ms timer fire in frame 25.
    Step(1, 1.0f / static_cast<float>(fps));
    ++frame;
  }
  EXPECT_EQ(frame, expected);
}

// Five of the six pairs of rate and time land exactly on a frame, where a rounding error would
// cost a whole frame: 1520 ms is 76 frames at 50 fps. At 60 fps it falls between two, at 91.2.
INSTANTIATE_TEST_SUITE_P(
    AllTimers, TimerReachTest,
    ::testing::Combine(::testing::Values(Timer::Routine, Timer::RealtimeRoutine, Timer::FixedSteps,
                                         Timer::Tween, Timer::DelayedCall, Timer::CameraBlend,
                                         Timer::Animation, Timer::ParticleDuration,
                                         Timer::ParticleEmission, Timer::Typewriter,
                                         Timer::Timeline),
                       ::testing::Values(50, 60), ::testing::Values(500, 1200, 1520)),
    CaseName);

}  // namespace
