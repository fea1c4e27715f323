#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Ease;
using Engine::Euler;
using Engine::LogLevel;
using Engine::Object;
using Engine::Routine;
using Engine::SceneObject;
using Engine::Time;
using Engine::Transform;
using Engine::Tween;
using Engine::TweenRunner;
using Engine::Vector3;

// A float behind a getter/setter pair that remembers each set and its frame.
struct Gauge {
  explicit Gauge(float start = 0) : value(start) {}
  float value;
  std::vector<float> sets;
  std::vector<int64_t> frames;
};

// Runs the test's routines, and what a test does in its updates.
class Host : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  std::function<void()> onUpdate, onAfterUpdate;

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void AfterUpdate() override {
    if (onAfterUpdate) onAfterUpdate();
  }
};

bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  return glm::length(a - b) <= tolerance;
}

// The same rotation (q and -q are one).
bool SameRotation(const Engine::Quaternion& a, const Engine::Quaternion& b) {
  // The dot product is the cosine of half the angle between the rotations, so this limit lets
  // through a difference of about half a degree.
  return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

class TweenTest : public Testing::TestWorld {
 protected:
  // `alsoOnSet` runs after each set, as code in the setter would.
  Tween Track(Gauge& gauge, float end, float duration, std::function<void()> alsoOnSet = {}) {
    // The tween belongs to holder and keeps a reference to the gauge, so the gauge has to outlive
    // the tween or at least the last step.
    return runner.To(
        holder, [&gauge] { return gauge.value; },
        [&gauge, alsoOnSet](float v) {
          gauge.value = v;
          gauge.sets.push_back(v);
          gauge.frames.push_back(Time::FrameCount());
          // Runs last, so code that kills or completes the tween from here finds this set already
          // logged.
          if (alsoOnSet) alsoOnSet();
        },
        end, duration);
  }
  std::function<void()> Note(const std::string& what) {
    // The text is copied into the callback, but the frame is read when the callback runs, not when
    // it is made.
    return [this, what] { notes.push_back(what + "@" + std::to_string(Time::FrameCount())); };
  }
  // Steps one frame at a time until the tween is over; false after maxFrames.
  bool RunOut(const Tween& tween, int maxFrames = 1000) {
    // IsActive is asked before each step, so no frame is stepped after the end and FrameCount then
    // gives the frame in which the tween ended.
    for (int i = 0; i < maxFrames && tween.IsActive(); ++i)
      Step();
    return !tween.IsActive();
  }

  TweenRunner& runner = world.Service<TweenRunner>();
  SceneObject& holder = Create("Holder");
  std::vector<std::string> notes;
};

// The linear tween goes from 2 to 10: 8/60 in the first frame, and 6 after 30 frames. Out-quad at
// half time is 1 - 0.5 * 0.5 = 0.75, so the other one is at 7.5.
TEST_F(TweenTest, FloatTweenSetsEveryFrameAndEndsOnItsValue) {
  Gauge linear(2.0f), eased;
  const Tween tween = Track(linear, 10.0f, 1.0f).SetEase(Ease::Linear);
  Track(eased, 10.0f, 1.0f);  // the default easing: out-quad

  Step();
  EXPECT_NEAR(linear.value, 2.0f + 8.0f / 60.0f, 1e-4f);
  Step(29);
  EXPECT_NEAR(linear.value, 6.0f, 1e-4f);
  EXPECT_NEAR(eased.value, 7.5f, 1e-4f);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsPlaying());

  Step(30);
  EXPECT_EQ(linear.value, 10.0f);
  EXPECT_EQ(eased.value, 10.0f);
  // One set for each of the 60 frames: none when the tween is made, and none extra for landing on
  // the end value.
  EXPECT_EQ(linear.sets.size(), 60u);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_EQ(runner.ActiveCount(), 0u);
  EXPECT_EQ(runner.LiveCount(), 0u);

  Step(5);
  EXPECT_EQ(linear.sets.size(), 60u);
}

// The flask drains like this: full for 0.36 s, then down to empty within 0.4 s.
TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
  Gauge liquid(1.0f);
  const Tween drink = Track(liquid, 0.0f, 0.4f).SetDelay(0.36f);
  Step(21);  // 0.35 s
  EXPECT_TRUE(liquid.sets.empty());
  liquid.value = 0.8f;  // changed during the delay: the tween starts from here

  Step();  // 0.3667 s: the first frame past the delay
  ASSERT_EQ(liquid.sets.size(), 1u);
  // The part of the frame beyond the delay already counts: 22/60 - 0.36 = 0.0067 s, a progress of
  // about 0.017. Out-quad makes that about 0.033, so the value is near 0.8 * 0.967 = 0.773.
  const float progress = (22.0f / 60.0f - 0.36f) / 0.4f;
  const float eased = 1.0f - (1.0f - progress) * (1.0f - progress);
  EXPECT_NEAR(liquid.value, 0.8f * (1.0f - eased), 1e-4f);

  ASSERT_TRUE(RunOut(drink));
  EXPECT_EQ(Time::FrameCount(), 46);  // 0.76 s is reached in frame 46 (45.6 frames)
  EXPECT_EQ(liquid.value, 0.0f);
}

struct PickCase {
  float dt;
  int64_t poseFrame, labelFrame, hideFrame, countFrame;
};

// The flask pick: three tweens together over 0.3 s, then callbacks at 0.5 s, 0.7 s and
// 1.52 s. Each happens in the first frame whose clock reaches its time, whatever the frame
// length; with 0.02 s frames the float sum falls a hair short of each time.
TEST_F(TweenTest, SequenceCallbacksRunInTheFirstFrameThatReachesTheirTime) {
  // The expected frame is the time divided by the frame length, rounded up. For 1.52 s that is
  // 91.2, so 92, at 1/60 s, and 6.08, so 7, at 0.25 s. In the 0.02 s row the divisions come out
  // even, so a plain comparison with the summed clock could be one frame late.
  const std::vector<PickCase> cases = {
      {1.0f / 60.0f, 18, 30, 42, 92},
      {0.02f, 15, 25, 35, 76},
      {0.1f, 3, 5, 7, 16},
      {0.25f, 2, 2, 3, 7},  // several steps in one frame, still in their order
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.dt);
    notes.clear();
    Transform& flask = Create("Flask").GetTransform();
    flask.SetLocalPosition({1, 2, 3});
    flask.SetLocalEulerAngles({10, 20, 30});
    flask.SetLocalScale({2, 2, 2});
    const int64_t start = Time::FrameCount();
    Tween pick = runner.Sequence();
    // The joined tweens share the start of the first, so together they take 0.3 s. The intervals
    // then put the callbacks at 0.3 + 0.2 = 0.5, 0.5 + 0.2 = 0.7 and 0.7 + 0.82 = 1.52 s.
    pick.Append(runner.RotateLocal(flask, {0, 0, 0}, 0.3f))
        .Join(runner.MoveLocal(flask, {0, 0, 0}, 0.3f))
        .Join(runner.Scale(flask, 1.0f, 0.3f))
        .AppendInterval(0.2f)
        .AppendCallback(Note("label"))
        .AppendInterval(0.2f)
        .AppendCallback(Note("hide"))
        .AppendInterval(0.82f)
        .AppendCallback(Note("count"))
        .OnComplete(Note("complete"));

    int64_t poseFrame = -1;
    for (int i = 0; i < 200 && pick.IsActive(); ++i) {
      Step(1, c.dt);
      const bool atPose = flask.LocalPosition() == Vector3(0, 0, 0) &&
                          flask.LocalScale() == Vector3(1, 1, 1) &&
                          SameRotation(flask.LocalRotation(), Engine::IdentityRotation());
      // Keeps only the first frame in which all three tweens have landed. Position and scale are
      // compared exactly, so a tween that stops just short of its end is caught.
      if (atPose && poseFrame < 0) poseFrame = Time::FrameCount() - start;
    }
    auto at = [&](const char* what, int64_t frame) {
      return std::string(what) + "@" + std::to_string(start + frame);
    };
    // "count" and "complete" share a frame because the last callback sits at the very end of the
    // sequence; the completion callback has to come after it.
    EXPECT_EQ(poseFrame, c.poseFrame);
    EXPECT_EQ(notes,
              (std::vector<std::string>{at("label", c.labelFrame), at("hide", c.hideFrame),
                                        at("count", c.countFrame), at("complete", c.countFrame)}));
  }
}

// The joined tween is shorter than the one it joins and so adds nothing to the duration: 1 + 0.5 =
// 1.5 s. The second Append goes after the longer of the two, at 1 s, not after the joined one at
// 0.5 s.
TEST_F(TweenTest, JoinedTweenRunsAlongsideAndTheNextStartsWhenItsTurnComes) {
  Transform& a = Create("A").GetTransform();
  Transform& b = Create("B").GetTransform();
  const Tween sequence = runner.Sequence()
                             .Append(runner.MoveLocal(a, {1, 0, 0}, 1.0f).SetEase(Ease::Linear))
                             .Join(runner.MoveLocal(b, {0, 1, 0}, 0.5f).SetEase(Ease::Linear))
                             .Append(runner.MoveLocal(b, {0, 0, 5}, 0.5f).SetEase(Ease::Linear));
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);

  Step(15);
  EXPECT_TRUE(Near(a.LocalPosition(), {0.25f, 0, 0}));
  EXPECT_TRUE(Near(b.LocalPosition(), {0, 0.5f, 0}));
  Step(15);
  EXPECT_EQ(b.LocalPosition(), Vector3(0, 1, 0));
  EXPECT_TRUE(Near(a.LocalPosition(), {0.5f, 0, 0}));

  // The last tween starts after the first one, at 1 s, from wherever b is then.
  Step(15);
  // Set in frame 45, between b's two tweens, so nothing may write to b until frame 60. The last
  // tween has to read its start then: half way from (7, 7, 7) to (0, 0, 5) is (3.5, 3.5, 6).
  b.SetLocalPosition({7, 7, 7});
  Step(14);
  EXPECT_EQ(b.LocalPosition(), Vector3(7, 7, 7));
  Step(16);  // 1.25 s
  EXPECT_TRUE(Near(b.LocalPosition(), {3.5f, 3.5f, 6.0f}));
  ASSERT_TRUE(RunOut(sequence));
  EXPECT_EQ(Time::FrameCount(), 90);
  EXPECT_EQ(b.LocalPosition(), Vector3(0, 0, 5));
  EXPECT_EQ(a.LocalPosition(), Vector3(1, 0, 0));
}

// The inner sequence fills 0.25 to 0.5 s, so its own time 0 falls in frame 15. Join lines up with
// the part placed last, here the inserted one at 0.5 s. The joined tween therefore runs to 1 s and
// sets the total; joined to the inner sequence it would have ended at 0.75 s.
TEST_F(TweenTest, InsertPlacesAPartAtItsTimeAndNestedSequencesKeepTheirOwnTimes) {
  Gauge inserted, joined;
  Tween inner = runner.Sequence()
                    .AppendCallback(Note("inner start"))
                    .AppendInterval(0.25f)
                    .AppendCallback(Note("inner end"));
  const Tween outer = runner.Sequence()
                          .AppendInterval(0.25f)
                          .Append(inner)
                          .Insert(0.5f, Track(inserted, 1.0f, 0.25f))
                          .Join(Track(joined, 1.0f, 0.5f));
  EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
  ASSERT_TRUE(RunOut(outer));
  EXPECT_EQ(notes, (std::vector<std::string>{"inner start@15", "inner end@30"}));
  ASSERT_FALSE(inserted.frames.empty());
  ASSERT_FALSE(joined.frames.empty());
  // Frame 30 falls exactly on the start of both parts, so they are set there once with no progress
  // yet, unlike a tween on its own, whose first set is a frame after it was made.
  EXPECT_EQ(inserted.frames.front(), 30);  // both start at 0.5 s, at their start value
  EXPECT_EQ(joined.frames.front(), 30);
  EXPECT_NEAR(inserted.sets.front(), 0.0f, 1e-5f);
  EXPECT_EQ(inserted.frames.back(), 45);
  EXPECT_EQ(joined.frames.back(), 60);
  EXPECT_EQ(Time::FrameCount(), 60);
}

struct ClockCase {
  float timeScale;
  bool ignoreTimeScale;
  int64_t fireFrame;  // -1: not within 300 frames
};

// One second of the scaled clock takes 60 / timeScale frames: 30 at scale 2, 120 at 0.5, and it
// never passes at 0. On the unscaled clock it takes 60 whatever the scale.
TEST_F(TweenTest, DelayedCallsRunOnTheClockTheyAreGiven) {
  const std::vector<ClockCase> cases = {
      {1.0f, false, 60}, {2.0f, false, 30}, {0.5f, false, 120},
      {0.0f, false, -1}, {0.0f, true, 60},  {2.0f, true, 60},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "scale " << c.timeScale << " unscaled " << c.ignoreTimeScale);
    Time::SetTimeScale(c.timeScale);
    const int64_t start = Time::FrameCount();
    int64_t fired = -1;
    Tween call = runner.DelayedCall(
        1.0f, [&] { fired = Time::FrameCount() - start; }, c.ignoreTimeScale);
    Step(300);
    EXPECT_EQ(fired, c.fireFrame);
    // The call that never fired is still waiting and holds references to this round's locals, so
    // it has to go before the next round. For the calls that did fire this does nothing.
    call.Kill();
  }
}

// The defaults differ: a delayed call runs on the unscaled clock, while a move follows the time
// scale unless SetUpdate(true) is given. The call is due after 1.2 * 60 = 72 frames, hence the
// checks after 71 and 72.
TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensButNotUnscaledOnes) {
  Time::SetTimeScale(0.0f);
  Transform& scaled = Create("Scaled").GetTransform();
  Transform& unscaled = Create("Unscaled").GetTransform();
  bool takeable = false;
  runner.DelayedCall(1.2f, [&] { takeable = true; });  // unscaled unless told otherwise
  runner.MoveLocal(scaled, {1, 0, 0}, 1.0f);
  runner.MoveLocal(unscaled, {1, 0, 0}, 1.0f).SetUpdate(true);
  Step(71);
  EXPECT_FALSE(takeable);
  Step();
  EXPECT_TRUE(takeable);
  EXPECT_EQ(unscaled.LocalPosition(), Vector3(1, 0, 0));
  EXPECT_EQ(scaled.LocalPosition(), Vector3(0, 0, 0));
}

struct TargetCase {
  const char* name;
  // Makes a tween on (or owned by) `target` that notes "complete" when it completes.
  std::function<Tween(TweenRunner&, SceneObject& target, const std::function<void()>& complete)>
      make;
};

// Each tween would note its end about 60 frames after it was made. The target goes after 10 frames
// and 80 more follow, so a tween that outlived its target would show in the notes.
TEST_F(TweenTest, TweenDiesSilentlyWithItsTarget) {
  const std::vector<TargetCase> cases = {
      {"transform tween",
       [](TweenRunner& r, SceneObject& t, const std::function<void()>& done) {
         return r.MoveLocal(t.GetTransform(), {5, 0, 0}, 1.0f).OnComplete(done);
       }},
      {"float tween",
       [](TweenRunner& r, SceneObject& t, const std::function<void()>& done) {
         return r
             .To(
                 t, [] { return 0.0f; }, [](float) {}, 1.0f, 1.0f)
             .OnComplete(done);
       }},
      {"sequence with a part on the target",
       [](TweenRunner& r, SceneObject& t, const std::function<void()>& done) {
         return r.Sequence().Append(r.Scale(t.GetTransform(), 2.0f, 1.0f)).AppendCallback(done);
       }},
      {"sequence whose later part is on the target",
       [](TweenRunner& r, SceneObject& t, const std::function<void()>& done) {
         // The target is destroyed in the opening interval, 20 frames before the part that uses it
         // would start. The whole sequence has to end all the same, not just that part.
         return r.Sequence()
             .AppendInterval(0.5f)
             .Append(r.Scale(t.GetTransform(), 2.0f, 0.5f))
             .AppendCallback(done);
       }},
      {"delayed call owned by the target",
       [](TweenRunner& r, SceneObject& t, const std::function<void()>& done) {
         // A delayed call has no object of its own; SetTarget is what ties its life to one.
         return r.DelayedCall(1.0f, done).SetTarget(t);
       }},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.name);
    notes.clear();
    SceneObject& target = Create("Target");
    const Tween tween = c.make(runner, target, Note("complete"));
    Step(10);
    Object::Destroy(target);
    Step(80);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(notes.empty());
    // Checks that the slots are given back too, those of a sequence's parts included.
    EXPECT_EQ(runner.LiveCount(), 0u);
  }
  // Silently also means without a log entry, over all the cases together.
  EXPECT_TRUE(logs.Entries().empty());
}

// A target added to a transform or float tween is a second one: the tween still moves or sets
// what it was made for, and dies silently with either of the two.
TEST_F(TweenTest, AnAddedTargetJoinsTheTweensOwnTarget) {
  struct AddedCase {
    const char* name;
    bool transform;     // a move of `moved`, else a float tween made on `moved`
    bool destroyOwner;  // destroy the added target, else the tween's own one
  };
  const std::vector<AddedCase> cases = {
      {"transform tween, its own target destroyed", true, false},
      {"transform tween, the added target destroyed", true, true},
      {"float tween, its own target destroyed", false, false},
      {"float tween, the added target destroyed", false, true},
  };
  for (const AddedCase& c : cases) {
    SCOPED_TRACE(c.name);
    notes.clear();
    SceneObject& moved = Create("Moved");
    SceneObject& owner = Create("Owner");
    Transform& ownerPose = owner.GetTransform();  // a transform, so a wrong move shows plainly
    Gauge gauge;
    const Tween tween =
        (c.transform ? runner.MoveLocal(moved.GetTransform(), {6, 0, 0}, 1.0f)
                     : runner.To(
                           moved, [&gauge] { return gauge.value; },
                           [&gauge](float v) { gauge.value = v; }, 6.0f, 1.0f))
            .SetEase(Ease::Linear)
            .SetTarget(ownerPose)
            .OnComplete(Note("complete"));
    Step(31);  // half way
    const float reached = c.transform ? moved.GetTransform().LocalPosition().x : gauge.value;
    EXPECT_NEAR(reached, 3.0f, 0.15f);
    EXPECT_EQ(ownerPose.LocalPosition(), Vector3(0, 0, 0));
    EXPECT_TRUE(tween.IsActive());

    Object::Destroy(c.destroyOwner ? owner : moved);
    Step(60);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(runner.LiveCount(), 0u);
    if (c.destroyOwner) {
      EXPECT_NEAR(c.transform ? moved.GetTransform().LocalPosition().x : gauge.value, reached,
                  0.2f);
      Object::Destroy(moved);
    } else {
      Object::Destroy(owner);
    }
    Step();
  }
  EXPECT_TRUE(logs.Entries().empty());
}

// Notes that it went on from waiting for `tween`, then does `next`.
Routine NoteWhenOver(Tween tween, std::function<void()> note, std::function<void()> next = {}) {
  co_await tween.WaitForCompletion();
  note();
  if (next) next();
}

TEST_F(TweenTest, ARoutineWaitingForATweenGoesOnRightAfterTheTweenStepThatEndsIt) {
  Host& host = holder.AddComponent<Host>();
  // 1.1 s is reached in frame 66.
  constexpr int64_t kEnd = 66;
  host.onUpdate = [&] {
    if (Time::FrameCount() == kEnd) Note("update")();
  };
  host.onAfterUpdate = [&] {
    if (Time::FrameCount() == kEnd) Note("late update")();
  };
  Transform& flask = Create("Flask").GetTransform();
  const Tween handOver = runner.Sequence()
                             .Append(runner.MoveLocal(flask, {0, 0, 0}, 0.5f))
                             .Join(runner.Scale(flask, 1.0f, 0.5f))
                             .AppendInterval(0.6f)
                             .OnComplete(Note("complete"));
  Tween longCall = runner.DelayedCall(10.0f, [] {});
  // What the first waiter ends in the same pass lets its own waiter go on there too.
  host.StartRoutine(NoteWhenOver(handOver, Note("handed over"), [&] { longCall.Kill(); }));
  host.StartRoutine(NoteWhenOver(longCall, Note("long call killed")));

  Step(kEnd - 1);
  EXPECT_TRUE(notes.empty());
  Step();
  EXPECT_EQ(notes, (std::vector<std::string>{"update@66", "complete@66", "handed over@66",
                                             "long call killed@66", "late update@66"}));
}

TEST_F(TweenTest, ARoutineWaitingForATweenEndedOutsideTheTweenStepGoesOnAsBefore) {
  Host& host = holder.AddComponent<Host>();
  Tween over = runner.DelayedCall(1.0f, [] {});
  over.Kill();
  host.StartRoutine(NoteWhenOver(over, Note("over already")));
  EXPECT_EQ(notes, (std::vector<std::string>{"over already@0"}))
      << "waiting for an inactive tween goes on at once";

  enum class Where { BetweenFrames, InUpdate, InLateUpdate };
  struct KillCase {
    const char* name;
    Where where;
    bool complete;
    int64_t frameAfterKill;  // where the waiter goes on, counted from the kill's frame
  };
  // A tween ended before the routine step lets its waiters go on in that step; one ended
  // after the tween step, in the next frame's.
  const std::vector<KillCase> cases = {
      {"killed between frames", Where::BetweenFrames, false, 1},
      {"killed in an update", Where::InUpdate, false, 0},
      {"completed in an update", Where::InUpdate, true, 0},
      {"killed in a late update", Where::InLateUpdate, false, 1},
      {"completed in a late update", Where::InLateUpdate, true, 1},
  };
  for (const KillCase& c : cases) {
    SCOPED_TRACE(c.name);
    notes.clear();
    Tween longCall = runner.DelayedCall(10.0f, [] {});
    host.StartRoutine(NoteWhenOver(longCall, Note("went on")));
    Step(2);
    const int64_t killFrame = Time::FrameCount() + (c.where == Where::BetweenFrames ? 0 : 1);
    const auto killIn = [&](Where where) {
      return [&, where] {
        if (c.where == where && Time::FrameCount() == killFrame) longCall.Kill(c.complete);
      };
    };
    host.onUpdate = killIn(Where::InUpdate);
    host.onAfterUpdate = killIn(Where::InLateUpdate);
    if (c.where == Where::BetweenFrames) longCall.Kill(c.complete);
    Step(3);
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "went on@" + std::to_string(killFrame + c.frameAfterKill)}));
    host.onUpdate = host.onAfterUpdate = nullptr;  // they reach into this turn's locals
  }
}

// After 30 of 60 frames a is at x = 2. A plain kill leaves it there and runs no callback, not even
// OnComplete. Kill(true) runs everything still ahead, in timeline order, before it returns.
TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
  for (const bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    notes.clear();
    Transform& a = Create("A").GetTransform();
    Tween sequence = runner.Sequence()
                         .Append(runner.MoveLocal(a, {4, 0, 0}, 1.0f).SetEase(Ease::Linear))
                         .AppendCallback(Note("middle"))
                         .AppendInterval(0.5f)
                         .AppendCallback(Note("end"))
                         .OnComplete(Note("complete"));
    Step(30);
    sequence.Kill(complete);
    const int64_t frame = Time::FrameCount();
    EXPECT_FALSE(sequence.IsActive());
    // Enough frames to play out what was left of the sequence, so a callback that came late or ran
    // a second time would show up in the notes.
    Step(90);
    if (complete) {
      EXPECT_EQ(a.LocalPosition(), Vector3(4, 0, 0));
      const std::string at = "@" + std::to_string(frame);
      EXPECT_EQ(notes, (std::vector<std::string>{"middle" + at, "end" + at, "complete" + at}));
    } else {
      EXPECT_TRUE(Near(a.LocalPosition(), {2, 0, 0}));
      EXPECT_TRUE(notes.empty());
    }
  }
}

// A handle has to tell its own tween from a later one in the same slot. Kill and Pause through an
// old handle do nothing and don't throw, and a default-made handle counts as inactive.
TEST_F(TweenTest, HandlesOfEndedTweensStayInactiveWhenTheirSlotIsReused) {
  Gauge first, second;
  Tween old = Track(first, 1.0f, 1.0f);
  old.Kill();
  const Tween fresh = Track(second, 1.0f, 1.0f);  // takes the freed slot
  EXPECT_FALSE(old.IsActive());
  old.Kill();
  old.Pause();
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_TRUE(fresh.IsPlaying());
  EXPECT_FALSE(Tween().IsActive());
  Step();
  EXPECT_TRUE(first.sets.empty());
  EXPECT_EQ(second.sets.size(), 1u);
}

TEST_F(TweenTest, PauseHoldsATweenAndPlayGoesOnFromThere) {
  Gauge gauge;
  Tween tween = Track(gauge, 10.0f, 1.0f).SetEase(Ease::Linear);
  Step(30);
  tween.Pause();
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  const float held = gauge.value;
  Step(30);
  EXPECT_EQ(gauge.value, held);
  tween.Play();
  // 30 frames were played before the pause, so 29 more leave the tween one frame short and the
  // next one ends it. The paused frames don't count.
  Step(29);
  EXPECT_TRUE(tween.IsActive());
  Step();
  EXPECT_EQ(gauge.value, 10.0f);
  EXPECT_FALSE(tween.IsActive());
}

// From 350 to 10 degrees is 20 degrees through 0, so half way is 0. Blending the angles as plain
// numbers would pass through 180 instead.
TEST_F(TweenTest, RotationGoesTheShortWay) {
  Transform& t = Create("T").GetTransform();
  t.SetLocalEulerAngles({0, 350, 0});
  runner.RotateLocal(t, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
  Step(30);
  EXPECT_TRUE(SameRotation(t.LocalRotation(), Euler({0, 0, 0})));  // through 0, not 180
  Step(30);
  EXPECT_TRUE(SameRotation(t.LocalRotation(), Euler({0, 10, 0})));
}

struct PoseCase {
  const char* name;
  std::function<Tween(TweenRunner&, Transform&)> make;
  // Also asked half way, where it must be false; so the start pose and the half-way pose may not
  // meet it.
  std::function<bool(const Transform&)> atEnd;
};

// Under a parent that is moved, turned and scaled, so world and local ends differ.
TEST_F(TweenTest, TransformTweensEndOnTheirValueInTheirSpace) {
  // World ends are compared with a tolerance, since they are worked out through the parent's
  // position, turn and scale. Local positions and scales have to match exactly.
  const std::vector<PoseCase> cases = {
      {"world position",
       [](TweenRunner& r, Transform& t) {
         return r.Move(t, {1, 2, 3}, 0.5f);
       },
       [](const Transform& t) {
         return Near(t.Position(), {1, 2, 3});
       }},
      {"local position",
       [](TweenRunner& r, Transform& t) {
         return r.MoveLocal(t, {1, 2, 3}, 0.5f);
       },
       [](const Transform& t) { return t.LocalPosition() == Vector3(1, 2, 3); }},
      {"world rotation",
       [](TweenRunner& r, Transform& t) {
         return r.Rotate(t, {3, 0, 0}, 0.5f);
       },
       [](const Transform& t) {
         return SameRotation(t.Rotation(), Euler({3, 0, 0}));
       }},
      {"local rotation",
       [](TweenRunner& r, Transform& t) {
         return r.RotateLocal(t, {0, 45, 0}, 0.5f);
       },
       [](const Transform& t) {
         return SameRotation(t.LocalRotation(), Euler({0, 45, 0}));
       }},
      {"uniform scale", [](TweenRunner& r, Transform& t) { return r.Scale(t, 3.0f, 0.5f); },
       [](const Transform& t) { return t.LocalScale() == Vector3(3, 3, 3); }},
      {"scale per axis",
       [](TweenRunner& r, Transform& t) { return r.Scale(t, Vector3(1, 2, 3), 0.5f); },
       [](const Transform& t) { return t.LocalScale() == Vector3(1, 2, 3); }},
  };
  SceneObject& parent = Create("Parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  for (const PoseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Transform& t = Create("Child", &parent).GetTransform();
    t.SetLocalPosition({0, 1, 0});
    t.SetLocalEulerAngles({0, 0, 20});
    t.SetLocalScale({0.5f, 0.5f, 0.5f});
    const Tween tween = c.make(runner, t);
    Step(15);
    // At half time out-quad is three quarters of the way, so a tween that jumped straight to its
    // end would fail here.
    EXPECT_FALSE(c.atEnd(t));
    ASSERT_TRUE(RunOut(tween));
    EXPECT_TRUE(c.atEnd(t));
  }
}

// Wrong use throws std::logic_error from the offending call itself, not later from a step.
// EXPECT_THROW covers the whole lambda, so the set-up before the last call has to be valid in
// itself. A single Step is what makes a tween count as having run.
TEST_F(TweenTest, MisuseIsAProgrammingError) {
  Transform& t = holder.GetTransform();
  struct Misuse {
    const char* name;
    std::function<void()> act;
  };
  const std::vector<Misuse> cases = {
      {"append to a sequence that has run",
       [&] {
         Tween s = runner.Sequence().AppendInterval(1.0f);
         Step();
         s.Append(runner.MoveLocal(t, {}, 1.0f));
       }},
      {"append a tween that has run",
       [&] {
         Tween m = runner.MoveLocal(t, {}, 1.0f);
         Step();
         runner.Sequence().Append(m);
       }},
      {"append a tween that is in a sequence already",
       [&] {
         Tween m = runner.MoveLocal(t, {}, 1.0f);
         runner.Sequence().Append(m);
         runner.Sequence().Append(m);
       }},
      {"give parts to a sequence that is a part",
       [&] {
         Tween inner = runner.Sequence();
         runner.Sequence().Append(inner);
         inner.AppendInterval(1.0f);
       }},
      {"append a sequence to itself",
       [&] {
         Tween s = runner.Sequence();
         s.Append(s);
       }},
      {"append to a value tween",
       [&] { runner.MoveLocal(t, {}, 1.0f).Append(runner.Scale(t, 1.0f, 1.0f)); }},
      {"append a killed tween",
       [&] {
         Tween m = runner.MoveLocal(t, {}, 1.0f);
         m.Kill();
         runner.Sequence().Append(m);
       }},
      {"ease a sequence", [&] { runner.Sequence().SetEase(Ease::Linear); }},
      {"delay a part",
       [&] {
         Tween m = runner.MoveLocal(t, {}, 1.0f);
         runner.Sequence().Append(m);
         m.SetDelay(1.0f);
       }},
      {"delay a tween that has run",
       [&] {
         Tween m = runner.MoveLocal(t, {}, 1.0f);
         Step();
         m.SetDelay(1.0f);
       }},
      {"kill a part",
       [&] {
         // Once a tween is a part, only its sequence may steer it: killing, pausing or delaying it
         // on its own would upset the timeline built around it.
         Tween m = runner.MoveLocal(t, {}, 1.0f);
         runner.Sequence().Append(m);
         m.Kill();
       }},
      {"pause a part",
       [&] {
         Tween m = runner.MoveLocal(t, {}, 1.0f);
         runner.Sequence().Append(m);
         m.Pause();
       }},
      {"negative duration", [&] { runner.MoveLocal(t, {}, -1.0f); }},
      {"NaN delay", [&] { runner.MoveLocal(t, {}, 1.0f).SetDelay(std::nanf("")); }},
      {"insert before the start",
       [&] { runner.Sequence().Insert(-1.0f, runner.Scale(t, 1.0f, 1.0f)); }},
      {"completion callback on a finished tween",
       [&] {
         // With no duration the tween ends in its first step. Unlike Kill or Pause, which are
         // ignored on an ended tween, adding a callback that could never run is an error.
         Tween m = runner.MoveLocal(t, {}, 0.0f);
         Step();
         m.OnComplete([] {});
       }},
      {"empty delayed call", [&] { runner.DelayedCall(1.0f, {}); }},
      {"empty sequence callback", [&] { runner.Sequence().AppendCallback({}); }},
  };
  for (const Misuse& c : cases)
    EXPECT_THROW(c.act(), std::logic_error) << c.name;
}

TEST_F(TweenTest, AnExceptionFromTweenCodeIsLoggedAndEndsOnlyThatTween) {
  Gauge calm;
  const Tween failing = runner.To(
      holder, [] { return 0.0f; },
      [](float v) {
        // The default easing passes 0.5 at a progress of about 0.29, so this throws first in frame
        // 18, well before the 40 steps are over.
        if (v > 0.5f) throw std::runtime_error("setter failed");
      },
      1.0f, 1.0f);
  const Tween fine = Track(calm, 1.0f, 1.0f);
  Step(40);
  EXPECT_FALSE(failing.IsActive());
  EXPECT_TRUE(fine.IsActive());
  // Exactly one entry shows that the failing tween was ended at once; if it had stayed, it would
  // have thrown again in each later frame.
  EXPECT_EQ(logs.Count(LogLevel::Exception), 1);
  EXPECT_TRUE(logs.Contains(LogLevel::Exception, "setter failed"));
}

TEST_F(TweenTest, CallbacksMayKillTheirSequenceAndStartTweensThatRunFromTheNextFrame) {
  Tween self;
  // The callback captures the handle by reference and runs in the first step, not while the
  // sequence is built, so self is already assigned by then. Both callbacks are due at time 0, and
  // the kill in the first must still stop the second.
  self = runner.Sequence()
             .AppendCallback([&] {
               notes.push_back("kills");
               self.Kill();
             })
             .AppendCallback(Note("never"));
  Gauge chained;
  runner.DelayedCall(
      0.5f, [&] { Track(chained, 1.0f, 1.0f).SetEase(Ease::Linear); }, false);
  Step(30);
  EXPECT_EQ(notes, (std::vector<std::string>{"kills"}));
  EXPECT_TRUE(chained.sets.empty());  // made in frame 30, after the tweens of frame 30
  Step();
  ASSERT_EQ(chained.frames, (std::vector<int64_t>{31}));
  // The new tween's clock starts at 0 in the frame that made it, so one frame later it has gone
  // 1/60 and no more.
  EXPECT_NEAR(chained.value, 1.0f / 60.0f, 1e-5f);
}

// Kill(true) from a callback plays the rest of the sequence inside that call, so "rest" is noted
// in frame 1 though it was due at 1 s. In the setter, Kill(true) sets the end value and so enters
// the setter again; the inner request has to be ignored or it would never stop.
TEST_F(TweenTest, ATweenMayCompleteItselfFromItsOwnCode) {
  Tween sequence;
  sequence = runner.Sequence()
                 .AppendCallback([&] {
                   notes.push_back("completes");
                   sequence.Kill(true);
                 })
                 .AppendInterval(1.0f)
                 .AppendCallback(Note("rest"))
                 .OnComplete(Note("done"));
  Tween tween;
  std::vector<float> sets;
  tween = runner.To(
      holder, [] { return 0.0f; },
      [&](float v) {
        sets.push_back(v);
        tween.Kill(true);  // asked again while it completes: once is enough
      },
      1.0f, 1.0f);
  Step();
  EXPECT_EQ(notes, (std::vector<std::string>{"completes", "rest@1", "done@1"}));
  // The first set is the normal one of frame 1, the second the end value written by Kill(true).
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets.back(), 1.0f);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_FALSE(tween.IsActive());
  Step();
  EXPECT_EQ(sets.size(), 2u);
}

// Who changes the victim tween in the middle of a frame: the setter of a tween that runs
// before it in each frame, of one that runs after it, or its own setter.
enum class Actor { RunsBefore, RunsAfter, Itself };

struct MeddleCase {
  const char* name;
  Actor actor;
  std::function<void(TweenRunner&, Tween& victim, int64_t frame)> act;  // on every set
  float valueAt45;  // the victim goes linearly from 0 to 10 over 60 frames
  int64_t lastSetFrame;
  float lastValue;
  int64_t completeFrame;  // -1: never
};

// Running tweens are changed from inside a frame's tween step; each sees the change at once
// and keeps its own clock through it.
TEST_F(TweenTest, ATweenChangedWhileTheTweensRunKeepsItsClock) {
  // The action is called at every set, so this lets the change through once, at frame 30 counted
  // from the start of the case.
  const auto at30 = [](auto change) {
    return [change](TweenRunner&, Tween& victim, int64_t frame) {
      if (frame == 30) change(victim);
    };
  };
  const auto kill = at30([](Tween& v) { v.Kill(); });
  const auto complete = at30([](Tween& v) { v.Kill(true); });
  const auto ease = at30([](Tween& v) { v.SetEase(Ease::InQuad); });
  // Has no case with the victim itself as actor: while paused it is not set, so its own setter
  // could not start it again.
  const auto pauseThenPlay = [](TweenRunner&, Tween& victim, int64_t frame) {
    if (frame == 30) victim.Pause();
    if (frame == 45) victim.Play();
  };
  // Enough new tweens that the runner's list of them grows while the setter runs.
  const auto makeTweens = [](TweenRunner& r, Tween&, int64_t frame) {
    // The victim's setter is still running while the 300 tweens are added, so the runner must not
    // depend on its storage staying where it was.
    if (frame != 30) return;
    for (int i = 0; i < 300; ++i)
      r.DelayedCall(0.05f, [] {});
  };
  // Value of the victim after 29 frames, about 4.83. A kill from a tween that runs before it stops
  // it ahead of its step in frame 30, while a kill from a later one finds it already at 5.
  const float at29 = 10.0f * 29.0f / 60.0f;
  // A changed ease applies to the time already passed: at 45 of 60 frames in-quad gives 0.75 *
  // 0.75, so 5.625 instead of 7.5, and the end stays at frame 60. Pausing gives the same numbers
  // from either side, because a tween that misses its step in frame 30 gets the one in frame 45.
  const std::vector<MeddleCase> cases = {
      {"kill", Actor::RunsBefore, kill, at29, 29, at29, -1},
      {"kill", Actor::RunsAfter, kill, 5.0f, 30, 5.0f, -1},
      {"kill", Actor::Itself, kill, 5.0f, 30, 5.0f, -1},
      {"complete", Actor::RunsBefore, complete, 10.0f, 30, 10.0f, 30},
      {"complete", Actor::RunsAfter, complete, 10.0f, 30, 10.0f, 30},
      {"complete", Actor::Itself, complete, 10.0f, 30, 10.0f, 30},
      // Held for 15 frames, its clock keeps the time it had: it ends 15 frames late.
      {"pause, then play", Actor::RunsBefore, pauseThenPlay, 5.0f, 75, 10.0f, 75},
      {"pause, then play", Actor::RunsAfter, pauseThenPlay, 5.0f, 75, 10.0f, 75},
      {"ease", Actor::RunsBefore, ease, 10.0f * 0.75f * 0.75f, 60, 10.0f, 60},
      {"ease", Actor::RunsAfter, ease, 10.0f * 0.75f * 0.75f, 60, 10.0f, 60},
      {"ease", Actor::Itself, ease, 10.0f * 0.75f * 0.75f, 60, 10.0f, 60},
      {"make tweens", Actor::Itself, makeTweens, 7.5f, 60, 10.0f, 60},
  };
  for (const MeddleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " by actor " << static_cast<int>(c.actor));
    notes.clear();
    const int64_t start = Time::FrameCount();
    Tween victim;
    // Holds the victim by reference, since the meddler that runs first is made before the victim
    // exists. No set happens until the first step, by which time both are in place.
    const auto act = [&] { c.act(runner, victim, Time::FrameCount() - start); };
    Gauge gauge, other;
    Tween meddler;
    // Tweens run in the order they were made, so making the meddler here or after the victim
    // decides who goes first. Its 100 s keep it setting through all 90 frames.
    if (c.actor == Actor::RunsBefore) meddler = Track(other, 1.0f, 100.0f, act);
    victim = Track(gauge, 10.0f, 1.0f, c.actor == Actor::Itself ? act : std::function<void()>{})
                 .SetEase(Ease::Linear)
                 .OnComplete([&] { notes.push_back(std::to_string(Time::FrameCount() - start)); });
    if (c.actor == Actor::RunsAfter) meddler = Track(other, 1.0f, 100.0f, act);

    Step(45);
    EXPECT_NEAR(gauge.value, c.valueAt45, 1e-4f);
    Step(45);
    ASSERT_FALSE(gauge.frames.empty());
    EXPECT_EQ(gauge.frames.back() - start, c.lastSetFrame);
    EXPECT_NEAR(gauge.value, c.lastValue, 1e-4f);
    EXPECT_EQ(notes, c.completeFrame < 0 ? std::vector<std::string>{}
                                         : std::vector<std::string>{
                                               std::to_string(c.completeFrame)});
    EXPECT_FALSE(victim.IsActive());
    // The meddler is still running and refers to gauges and handles of this round, so it must not
    // live into the next. When the victim was its own actor this handle is empty and the call does
    // nothing.
    meddler.Kill();
  }
}

// A change of time scale, or of the clock a running tween follows, counts from the next frame.
TEST_F(TweenTest, RunningFloatTweensFollowTheirClockThroughTimeScaleChanges) {
  // Steps of 12, 12, 6, 6 and 6 frames bring the test to frame 42. The first tween then stands at
  // 0.2 + 0.1 + 0 + 0.1 + 0.1 = 0.5 and the second at 0.2 + 0.2 + 0.1 + 0 + 0.2 = 0.7.
  Gauge scaled, unscaled;
  Tween a = Track(scaled, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("a"));
  Tween b = Track(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true).OnComplete(Note("b"));
  Step(12);  // 0.2 s on both clocks
  Time::SetTimeScale(0.5f);
  Step(12);
  EXPECT_NEAR(scaled.value, 0.3f, 1e-4f);
  EXPECT_NEAR(unscaled.value, 0.4f, 1e-4f);
  Time::SetTimeScale(0.0f);
  Step(6);
  EXPECT_NEAR(scaled.value, 0.3f, 1e-4f);
  EXPECT_NEAR(unscaled.value, 0.5f, 1e-4f);
  // Switching clocks changes only what later frames add; the time already passed stays, so neither
  // value jumps.
  a.SetUpdate(true);  // the two swap clocks
  b.SetUpdate(false);
  Step(6);
  EXPECT_NEAR(scaled.value, 0.4f, 1e-4f);
  EXPECT_NEAR(unscaled.value, 0.5f, 1e-4f);
  Time::SetTimeScale(2.0f);
  Step(6);
  EXPECT_NEAR(scaled.value, 0.5f, 1e-4f);
  EXPECT_NEAR(unscaled.value, 0.7f, 1e-4f);
  // b needs 0.3 s more of its clock, 9 frames at twice the speed; a 0.5 s, 30 frames.
  Step(30);
  EXPECT_EQ(notes, (std::vector<std::string>{"b@51", "a@72"}));
  EXPECT_EQ(scaled.value, 1.0f);
  EXPECT_EQ(unscaled.value, 1.0f);
}

// Intervals and callbacks a sequence makes for itself take fresh slots, or slots that
// ended tweens had: building one leaves every other tween running.
TEST_F(TweenTest, BuildingASequenceLeavesRunningTweensRunning) {
  Gauge ended, kept;
  Track(ended, 1.0f, 0.05f);  // ends in frame 3
  Track(kept, 1.0f, 1.0f);
  Step(5);
  runner.Sequence().AppendInterval(0.1f).AppendCallback(Note("called")).AppendInterval(0.1f);
  // The running tween and the sequence count as one each; the sequence's intervals and callback
  // are not counted on their own.
  EXPECT_EQ(runner.ActiveCount(), 2u);
  Step(30);
  // One set in each of the 35 frames shows that building the sequence neither stopped nor
  // restarted this tween. The sequence began at frame 5, so its callback at 0.1 s, 6 frames, comes
  // in frame 11.
  EXPECT_EQ(kept.sets.size(), 35u);
  EXPECT_EQ(notes, (std::vector<std::string>{"called@11"}));
  EXPECT_EQ(runner.ActiveCount(), 1u);
}

}  // namespace
