/*
 * Checks when a world calls its behaviours' hooks, which behaviours it calls per frame, and that
 * switching objects on and off settles into allocating nothing. The scenarios are data: a function
 * acts on a fresh fixture while recorders append notes such as "a:Wake" to one shared log, and the
 * test compares that log, order included, with the expected list. Steps registered under a note
 * let a scenario act from inside a hook, so they must be registered before that note is written.
 * The later tests use small counting behaviours instead and compare totals after a known number of
 * frames or rounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/core/WorldInternals.h"
#include "testkit/AllocationCount.h"
#include "tests/engine/core/RecordingBehaviour.h"

namespace {

using Engine::SceneObject;
using Testing::RecordingBehaviour;

class LifecycleTest;

// One scenario: what the test does, and every note the recorders wrote meanwhile. Lines
// starting with "--" are marks the scenario writes itself, to show when things happen.
struct LifecycleCase {
  const char* description;
  // Gets the fixture by reference because the scenario is a plain lambda and not a member;
  // everything it needs goes through the fixture's public helpers.
  std::function<void(LifecycleTest&)> act;
  // Compared as a whole, so a missing, extra or misplaced note fails the scenario. Hooks that must
  // stay silent are checked simply by being absent here.
  std::vector<std::string> expected;
  // Empty by default, which means that an exception logged in a scenario that lists none fails it.
  std::vector<std::string> exceptions = {};  // the texts logged at LogLevel::Exception
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LifecycleCase. Without it, a failing parameter would be printed as raw bytes.
void PrintTo(const LifecycleCase& c, std::ostream* out) {
  *out << c.description;
}

// The using declarations republish the base fixture's helpers, so that the scenario lambdas, which
// stand outside the class, can call them through their reference.
class LifecycleTest : public Testing::RecordingWorld,
                      public ::testing::WithParamInterface<LifecycleCase> {
 public:
  using TestWorld::Create;
  using TestWorld::CreateIn;
  using TestWorld::Staged;
  using TestWorld::Step;
  using TestWorld::world;

  // May be called more than once on an object: the first recorder on "c" writes "c:Wake", the
  // second "c#2:Wake". On an active object in a running scene, Wake and OnEnable are noted before
  // this returns.
  RecordingBehaviour& Record(SceneObject& object) {
    return object.AddComponent<RecordingBehaviour>();
  }
  // A new object with a recorder on it.
  SceneObject& Recorded(const std::string& name, SceneObject* parent = nullptr) {
    // The object is active when the recorder goes on. A scenario that needs an object of its own
    // to be inactive first calls Create, SetActive(false) and then Record.
    SceneObject& object = Create(name, parent);
    Record(object);
    return object;
  }
  // Like Recorded, but for a given scene. In a staged scene the recorder writes nothing until
  // StartScene runs.
  SceneObject& RecordedIn(Engine::Scene& scene, const std::string& name,
                          SceneObject* parent = nullptr) {
    SceneObject& object = CreateIn(scene, name, parent);
    Record(object);
    return object;
  }
  // Goes into the same log as the recorders' notes, so a mark's position shows which notes came
  // before and after an action.
  void Mark(const std::string& text) { recording.log.push_back("-- " + text); }
  // The step is keyed by the exact note text and runs inside that hook, after the note is logged,
  // for one occurrence. The object need not exist yet. Registering again under the same note
  // replaces a step still waiting there.
  void Once(const std::string& note, std::function<void()> step) {
    recording.once[note] = std::move(step);
  }
};

// Builds a step that throws when it is run, not here. The pointer is captured, not the text, so
// the message must outlive the step, as a string literal does.
std::function<void()> Throw(const char* message) {
  return [message] { throw std::runtime_error(message); };
}

TEST_P(LifecycleTest, NotificationsFollowActivityAndTheFrame) {
  // GoogleTest constructs a new fixture for each parameter, so the log, the pending steps and the
  // world start afresh in every scenario.
  GetParam().act(*this);
  EXPECT_EQ(recording.log, GetParam().expected);
  // Exact again, texts and order. An exception that escapes a hook has to arrive here as a log
  // entry instead of ending the test.
  EXPECT_EQ(logs.Messages(Engine::LogLevel::Exception), GetParam().exceptions);
  // Errors have no list of their own in a scenario: a single one fails it.
  EXPECT_EQ(logs.Count(Engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, LifecycleTest,
    ::testing::Values(
        LifecycleCase{"added to an active object: Wake and OnEnable at once, FirstFrame before "
                      "the first Update of the next frame",
                      [](LifecycleTest& t) {
                        t.Recorded("a");
                        t.Mark("added");
                        t.Step();
                        t.Mark("frame 2");
                        t.Step();
                      },
                      {"a:Wake", "a:OnEnable", "-- added", "a:FirstFrame", "a:Update",
                       "a:AfterUpdate", "-- frame 2", "a:Update", "a:AfterUpdate"}},

        LifecycleCase{
            "added to an inactive object: nothing until the object is activated",
            [](LifecycleTest& t) {
              SceneObject& a = t.Create("a");
              // Must come before the recorder is added; on an active object Wake and OnEnable
              // would be noted at once.
              a.SetActive(false);
              t.Record(a);
              // Runs a whole frame to show that an inactive object gets no frame hooks either: no
              // note stands before the mark.
              t.Step();
              t.Mark("activating");
              a.SetActive(true);
              t.Step();
            },
            {"-- activating", "a:Wake", "a:OnEnable", "a:FirstFrame", "a:Update", "a:AfterUpdate"}},

        LifecycleCase{"activating a parent wakes its tree in hierarchy order, each Wake "
                      "directly followed by that component's OnEnable",
                      [](LifecycleTest& t) {
                        SceneObject& p = t.Create("p");
                        p.SetActive(false);
                        SceneObject& c = t.Create("c", &p);
                        SceneObject& g = t.Create("g", &c);
                        SceneObject& d = t.Create("d", &p);
                        // Recorders are added in the order d, g, c, c, p, deliberately unlike the
                        // tree. The expected order p, c, c#2, g, d can then only come from the
                        // hierarchy: parent before child, siblings in order, and components of one
                        // object in the order they were added.
                        t.Record(d);
                        t.Record(g);
                        t.Record(c);
                        t.Record(c);
                        t.Record(p);
                        t.Mark("activating");
                        // No Step follows, so the log holds no FirstFrame or Update.
                        p.SetActive(true);
                      },
                      {"-- activating", "p:Wake", "p:OnEnable", "c:Wake", "c:OnEnable", "c#2:Wake",
                       "c#2:OnEnable", "g:Wake", "g:OnEnable", "d:Wake", "d:OnEnable"}},

        LifecycleCase{"a disabled behaviour wakes without OnEnable and gets no frames until "
                      "it is enabled",
                      [](LifecycleTest& t) {
                        SceneObject& a = t.Create("a");
                        a.SetActive(false);
                        RecordingBehaviour& r = t.Record(a);
                        // Writes no OnDisable, since the behaviour was never enabled. Wake depends
                        // on the object's activity alone, OnEnable on the behaviour's own flag as
                        // well.
                        r.SetEnabled(false);
                        t.Mark("activating");
                        a.SetActive(true);
                        // Two frames pass without a note, FirstFrame included: it is kept for
                        // later, not skipped.
                        t.Step(2);
                        t.Mark("enabling");
                        r.SetEnabled(true);
                        t.Step();
                      },
                      {"-- activating", "a:Wake", "-- enabling", "a:OnEnable", "a:FirstFrame",
                       "a:Update", "a:AfterUpdate"}},

        LifecycleCase{"disabled before its first frame: FirstFrame waits until it is enabled "
                      "again",
                      [](LifecycleTest& t) {
                        RecordingBehaviour& r = t.Record(t.Create("a"));
                        // The behaviour has been enabled already, so OnDisable comes at once,
                        // while its FirstFrame is still outstanding.
                        r.SetEnabled(false);
                        t.Step();
                        t.Mark("enabling");
                        // Gives OnEnable without a second Wake; the outstanding FirstFrame then
                        // comes in the following Step, before Update.
                        r.SetEnabled(true);
                        t.Step();
                      },
                      {"a:Wake", "a:OnEnable", "a:OnDisable", "-- enabling", "a:OnEnable",
                       "a:FirstFrame", "a:Update", "a:AfterUpdate"}},

        LifecycleCase{"added during an Update: FirstFrame and the first Update come in the "
                      "next frame",
                      [](LifecycleTest& t) {
                        t.Recorded("a");
                        // Creates b in the middle of the frame. Its Wake and OnEnable land between
                        // a's Update and AfterUpdate, but b gets neither Update nor AfterUpdate in
                        // that frame. In frame 2 b's FirstFrame comes even before a's Update, as
                        // FirstFrame calls precede all updates.
                        t.Once("a:Update", [&t] { t.Recorded("b"); });
                        t.Step();
                        t.Mark("frame 2");
                        t.Step();
                      },
                      {"a:Wake", "a:OnEnable", "a:FirstFrame", "a:Update", "b:Wake", "b:OnEnable",
                       "a:AfterUpdate", "-- frame 2", "b:FirstFrame", "a:Update", "b:Update",
                       "a:AfterUpdate", "b:AfterUpdate"}},

        LifecycleCase{"SetEnabled: OnDisable and OnEnable on each change, nothing when "
                      "unchanged",
                      [](LifecycleTest& t) {
                        RecordingBehaviour& r = t.Record(t.Create("a"));
                        t.Mark("toggling");
                        r.SetEnabled(false);
                        // The repeated calls, here and below, are the point: four calls but two
                        // changes, so one OnDisable and one OnEnable.
                        r.SetEnabled(false);
                        r.SetEnabled(true);
                        r.SetEnabled(true);
                      },
                      {"a:Wake", "a:OnEnable", "-- toggling", "a:OnDisable", "a:OnEnable"}},

        LifecycleCase{"SetActive on the object: OnDisable and OnEnable, never a second Wake",
                      [](LifecycleTest& t) {
                        SceneObject& a = t.Recorded("a");
                        t.Mark("toggling");
                        a.SetActive(false);
                        a.SetActive(false);
                        a.SetActive(true);
                      },
                      {"a:Wake", "a:OnEnable", "-- toggling", "a:OnDisable", "a:OnEnable"}},

        LifecycleCase{"SetActive on a parent reaches the descendants that are active "
                      "themselves",
                      [](LifecycleTest& t) {
                        SceneObject& p = t.Recorded("p");
                        t.Recorded("c", &p);
                        SceneObject& d = t.Recorded("d", &p);
                        // Turns off d's own flag while its parent is still active, which gives the
                        // d:OnDisable before the mark.
                        d.SetActive(false);
                        t.Mark("deactivating the parent");
                        p.SetActive(false);
                        // Writes no note, because the parent is inactive and d stays inactive in
                        // the hierarchy. It does change d's own flag, which is why d is enabled
                        // together with p and c afterwards.
                        d.SetActive(true);
                        t.Mark("activating the parent");
                        p.SetActive(true);
                      },
                      {"p:Wake", "p:OnEnable", "c:Wake", "c:OnEnable", "d:Wake", "d:OnEnable",
                       "d:OnDisable", "-- deactivating the parent", "p:OnDisable", "c:OnDisable",
                       "-- activating the parent", "p:OnEnable", "c:OnEnable", "d:OnEnable"}},

        LifecycleCase{"reparenting under an inactive parent disables, moving out enables; an "
                      "object that never was active wakes when moved out",
                      [](LifecycleTest& t) {
                        SceneObject& off = t.Create("off");
                        off.SetActive(false);
                        SceneObject& a = t.Recorded("a");
                        // Created under an inactive parent, so it does not wake, although its own
                        // flag is on.
                        SceneObject& b = t.Recorded("b", &off);
                        t.Mark("moving a under off");
                        a.GetTransform().SetParent(&off.GetTransform());
                        t.Mark("moving both out");
                        // Since a woke earlier, moving it to the root gives OnEnable alone. The
                        // same move gives b its first Wake and then OnEnable.
                        a.GetTransform().SetParent(nullptr);
                        b.GetTransform().SetParent(nullptr);
                      },
                      {"a:Wake", "a:OnEnable", "-- moving a under off", "a:OnDisable",
                       "-- moving both out", "a:OnEnable", "b:Wake", "b:OnEnable"}},

        LifecycleCase{"Object::Destroy waits for the end of the frame: that frame's Update "
                      "and AfterUpdate still run, then OnDisable and OnDestroy",
                      [](LifecycleTest& t) {
                        SceneObject& a = t.Recorded("a");
                        t.Step();
                        // Only requests the destruction, so a stays usable until the end of the
                        // next Step. The last Step shows that no further hooks follow.
                        Engine::Object::Destroy(a);
                        t.Mark("destroy requested");
                        t.Step();
                        t.Mark("next frame");
                        t.Step();
                      },
                      {"a:Wake", "a:OnEnable", "a:FirstFrame", "a:Update", "a:AfterUpdate",
                       "-- destroy requested", "a:Update", "a:AfterUpdate", "a:OnDisable",
                       "a:OnDestroy", "-- next frame"}},

        LifecycleCase{
            "destroyed from an earlier behaviour's Update: its own Update of that "
            "frame still runs",
            [](LifecycleTest& t) {
              t.Recorded("a");
              SceneObject& b = t.Recorded("b");
              t.Step();
              // Registered after the first Step, as a's Update in frame 1 would use it up
              // otherwise. It holds b by reference, which works because b still exists when frame
              // 2 begins.
              t.Once("a:Update", [&b] { Engine::Object::Destroy(b); });
              t.Mark("frame 2");
              t.Step();
              t.Mark("frame 3");
              t.Step();
            },
            {"a:Wake",       "a:OnEnable",  "b:Wake",     "b:OnEnable",    "a:FirstFrame",
             "b:FirstFrame", "a:Update",    "b:Update",   "a:AfterUpdate", "b:AfterUpdate",
             "-- frame 2",   "a:Update",    "b:Update",   "a:AfterUpdate", "b:AfterUpdate",
             "b:OnDisable",  "b:OnDestroy", "-- frame 3", "a:Update",      "a:AfterUpdate"}},

        LifecycleCase{"Object::Destroy of a behaviour alone: retired at the end of the frame, "
                      "its object stays",
                      [](LifecycleTest& t) {
                        SceneObject& a = t.Create("a");
                        RecordingBehaviour& r = t.Record(a);
                        t.Step();
                        // Names the component, not the object. After the next Step, r must not be
                        // used any more, while a remains valid.
                        Engine::Object::Destroy(r);
                        t.Mark("destroy requested");
                        t.Step();
                        t.Mark("toggling the object");
                        // The object still accepts switching, yet no note appears: the retired
                        // recorder no longer hears of it.
                        a.SetActive(false);
                        a.SetActive(true);
                        t.Step();
                      },
                      {"a:Wake", "a:OnEnable", "a:FirstFrame", "a:Update", "a:AfterUpdate",
                       "-- destroy requested", "a:Update", "a:AfterUpdate", "a:OnDisable",
                       "a:OnDestroy", "-- toggling the object"}},

        LifecycleCase{"Object::DestroyNow: OnDisable and OnDestroy at once",
                      [](LifecycleTest& t) {
                        SceneObject& a = t.Recorded("a");
                        t.Mark("destroying");
                        Engine::Object::DestroyNow(a);
                        t.Mark("destroyed");
                        t.Step();
                      },
                      {"a:Wake", "a:OnEnable", "-- destroying", "a:OnDisable", "a:OnDestroy",
                       "-- destroyed"}},

        LifecycleCase{"children go with their parent: OnDisable for the enabled ones, "
                      "OnDestroy for those that woke",
                      [](LifecycleTest& t) {
                        SceneObject& p = t.Recorded("p");
                        SceneObject& c = t.Create("c", &p);
                        // Enabled when added, then disabled, hence c:Wake, c:OnEnable,
                        // c:OnDisable. Only the component is off; object c stays active, so its
                        // child g wakes and is enabled as usual.
                        t.Record(c).SetEnabled(false);
                        t.Recorded("g", &c);
                        SceneObject& asleep = t.Create("asleep", &p);
                        asleep.SetActive(false);
                        // Goes onto an inactive object and never wakes, so its destruction leaves
                        // no note at all.
                        t.Record(asleep);
                        t.Mark("destroying the parent");
                        // Each component gets its OnDisable, if enabled, directly followed by its
                        // OnDestroy before the next one's turn; parents come before children. For
                        // c, already disabled, OnDestroy is the only note.
                        Engine::Object::DestroyNow(p);
                      },
                      {"p:Wake", "p:OnEnable", "c:Wake", "c:OnEnable", "c:OnDisable", "g:Wake",
                       "g:OnEnable", "-- destroying the parent", "p:OnDisable", "p:OnDestroy",
                       "c:OnDestroy", "g:OnDisable", "g:OnDestroy"}},

        LifecycleCase{
            "a child made under a dying object by its OnDisable is retired with it",
            [](LifecycleTest& t) {
              SceneObject& p = t.Recorded("p");
              // Parents a new object to p while p is being destroyed. It still wakes and is
              // enabled at once, between p's OnDisable and OnDestroy, then is retired after p. The
              // final Step shows that it gets no frame.
              t.Once("p:OnDisable", [&t, &p] { t.Recorded("late", &p); });
              t.Mark("destroying");
              Engine::Object::DestroyNow(p);
              t.Mark("next frame");
              t.Step();
            },
            {"p:Wake", "p:OnEnable", "-- destroying", "p:OnDisable", "late:Wake", "late:OnEnable",
             "p:OnDestroy", "late:OnDisable", "late:OnDestroy", "-- next frame"}},

        LifecycleCase{
            "behaviours run in the order they were first enabled, whatever the "
            "creation order or later toggles",
            [](LifecycleTest& t) {
              SceneObject& w = t.Create("w");
              // With w inactive, its recorder is not enabled when added. Creation order is w, x,
              // y, but first enabling is y, x, w, and each frame hook follows the latter.
              w.SetActive(false);
              t.Record(w);
              SceneObject& x = t.Create("x");
              SceneObject& y = t.Create("y");
              t.Record(y);
              RecordingBehaviour& rx = t.Record(x);
              w.SetActive(true);
              // Turning x off and on again must not move it behind w: the place in the running
              // order is taken at the first enabling and kept.
              rx.SetEnabled(false);
              rx.SetEnabled(true);
              t.Mark("frame");
              t.Step();
            },
            {"y:Wake", "y:OnEnable", "x:Wake", "x:OnEnable", "w:Wake", "w:OnEnable", "x:OnDisable",
             "x:OnEnable", "-- frame", "y:FirstFrame", "x:FirstFrame", "w:FirstFrame", "y:Update",
             "x:Update", "w:Update", "y:AfterUpdate", "x:AfterUpdate", "w:AfterUpdate"}},

        LifecycleCase{"an exception in Wake is logged; OnEnable follows and the next "
                      "behaviour still wakes",
                      [](LifecycleTest& t) {
                        t.Once("a:Wake", Throw("Wake failed"));
                        SceneObject& p = t.Create("p");
                        // Holding the parent inactive lets a and b wake within one activation.
                        // Otherwise each would wake when its recorder is added, and a failure in a
                        // could not get in b's way.
                        p.SetActive(false);
                        t.Recorded("a", &p);
                        t.Recorded("b", &p);
                        p.SetActive(true);
                      },
                      {"a:Wake", "a:OnEnable", "b:Wake", "b:OnEnable"},
                      {"Wake failed"}},

        LifecycleCase{"an exception in OnEnable is logged and the next behaviour is still "
                      "enabled",
                      [](LifecycleTest& t) {
                        t.Once("a:OnEnable", Throw("OnEnable failed"));
                        SceneObject& p = t.Create("p");
                        p.SetActive(false);
                        t.Recorded("a", &p);
                        t.Recorded("b", &p);
                        p.SetActive(true);
                        // The frame shows that a counts as enabled although its OnEnable threw: it
                        // gets FirstFrame, Update and AfterUpdate in its normal place.
                        t.Step();
                      },
                      {"a:Wake", "a:OnEnable", "b:Wake", "b:OnEnable", "a:FirstFrame",
                       "b:FirstFrame", "a:Update", "b:Update", "a:AfterUpdate", "b:AfterUpdate"},
                      {"OnEnable failed"}},

        LifecycleCase{"an exception in Update is logged; the others still update that frame, "
                      "and it updates again the next",
                      [](LifecycleTest& t) {
                        t.Recorded("a");
                        t.Recorded("b");
                        t.Step();
                        // Registered after frame 1 so that the failure falls in frame 2. The step
                        // is used up there, so frame 3 runs normally and just one exception is
                        // logged.
                        t.Once("a:Update", Throw("Update failed"));
                        t.Mark("frame 2");
                        t.Step();
                        t.Mark("frame 3");
                        t.Step();
                      },
                      {"a:Wake",       "a:OnEnable", "b:Wake",   "b:OnEnable",    "a:FirstFrame",
                       "b:FirstFrame", "a:Update",   "b:Update", "a:AfterUpdate", "b:AfterUpdate",
                       "-- frame 2",   "a:Update",   "b:Update", "a:AfterUpdate", "b:AfterUpdate",
                       "-- frame 3",   "a:Update",   "b:Update", "a:AfterUpdate", "b:AfterUpdate"},
                      {"Update failed"}}));

// Scenes start whole: every root active before the first component wakes, then waking in
// hierarchy order; the old scenes of a single-mode start go before, and teardown always ends.
INSTANTIATE_TEST_SUITE_P(
    SceneStarts, LifecycleTest,
    ::testing::Values(
        LifecycleCase{
            "every root of a scene is active, and found, before the first one wakes",
            [](LifecycleTest& t) {
              Engine::Scene& scene = t.Staged();
              t.RecordedIn(scene, "a");
              SceneObject& b = t.RecordedIn(scene, "b");
              t.RecordedIn(scene, "c", &b);
              t.Once("a:Wake", [&t] {
                // Runs inside the first Wake and counts a, b and b's child c, which makes 3:
                // objects below a root can be found before they wake, too.
                const size_t found = t.world.FindAll<RecordingBehaviour>().size();
                t.Mark("finds " + std::to_string(found));
              });
              // With false, scenes that are already loaded stay. With true, as in the single-mode
              // scenarios below, the old scene's objects are destroyed before the new ones wake.
              Engine::WorldInternals::StartScene(t.world, scene, false);
            },
            {"a:Wake", "-- finds 3", "a:OnEnable", "b:Wake", "b:OnEnable", "c:Wake", "c:OnEnable"}},

        LifecycleCase{"disabled by an earlier Wake before its own: it wakes in its turn, "
                      "without OnEnable",
                      [](LifecycleTest& t) {
                        Engine::Scene& scene = t.Staged();
                        SceneObject& p = t.CreateIn(scene, "p");
                        t.RecordedIn(scene, "a", &p);
                        RecordingBehaviour& b = t.Record(t.CreateIn(scene, "b", &p));
                        // At this moment b is active but has not had its turn. It later gets Wake
                        // alone, with no OnDisable for an enabling that never happened, and the
                        // Step below gives it no frame hooks.
                        t.Once("a:Wake", [&b] { b.SetEnabled(false); });
                        Engine::WorldInternals::StartScene(t.world, scene, false);
                        t.Mark("started");
                        t.Step();
                      },
                      {"a:Wake", "a:OnEnable", "b:Wake", "-- started", "a:FirstFrame", "a:Update",
                       "a:AfterUpdate"}},

        LifecycleCase{"enabled by an earlier Wake before its own: Wake and OnEnable in its turn",
                      [](LifecycleTest& t) {
                        Engine::Scene& scene = t.Staged();
                        t.RecordedIn(scene, "a");
                        RecordingBehaviour& b = t.Record(t.CreateIn(scene, "b"));
                        b.SetEnabled(false);
                        // Must not wake b on the spot: the notes show a's OnEnable first, then b's
                        // Wake and OnEnable together in its own turn.
                        t.Once("a:Wake", [&b] { b.SetEnabled(true); });
                        Engine::WorldInternals::StartScene(t.world, scene, false);
                      },
                      {"a:Wake", "a:OnEnable", "b:Wake", "b:OnEnable"}},

        LifecycleCase{"a later root deactivated by an earlier Wake never wakes",
                      [](LifecycleTest& t) {
                        Engine::Scene& scene = t.Staged();
                        t.RecordedIn(scene, "a");
                        SceneObject& b = t.RecordedIn(scene, "b");
                        // Leaves no trace of b, neither Wake nor OnDisable, so the start must look
                        // at an object's activity when its turn comes and not only beforehand.
                        t.Once("a:Wake", [&b] { b.SetActive(false); });
                        Engine::WorldInternals::StartScene(t.world, scene, false);
                      },
                      {"a:Wake", "a:OnEnable"}},

        LifecycleCase{"an object made while a single-mode start removes the old scene joins "
                      "the new one and wakes after its roots",
                      [](LifecycleTest& t) {
                        t.Recorded("old");
                        Engine::Scene& scene = t.Staged();
                        t.RecordedIn(scene, "new");
                        t.Once("old:OnDestroy", [&t, &scene] {
                          // No scene is named for "trail", so comparing its scene's address shows
                          // where new objects go at this stage. It has no Wake before the mark,
                          // because that scene is not running yet.
                          const bool joins = &t.Recorded("trail").GetScene() == &scene;
                          t.Mark(joins ? "trail in the new scene" : "trail elsewhere");
                        });
                        Engine::WorldInternals::StartScene(t.world, scene, true);
                      },
                      {"old:Wake", "old:OnEnable", "old:OnDisable", "old:OnDestroy",
                       "-- trail in the new scene", "new:Wake", "new:OnEnable", "trail:Wake",
                       "trail:OnEnable"}},

        LifecycleCase{"an object made there and kept across scene loads wakes at once, as the "
                      "kept objects' scene runs",
                      [](LifecycleTest& t) {
                        t.Recorded("old");
                        Engine::Scene& scene = t.Staged();
                        t.RecordedIn(scene, "new");
                        t.Once("old:OnDestroy", [&t] {
                          // Moving the object to the kept objects' scene wakes it within this
                          // call: kept:Wake and kept:OnEnable stand before the mark, and so before
                          // "new" wakes.
                          Engine::Object::KeepAcrossSceneLoads(t.Recorded("kept"));
                          t.Mark("kept");
                        });
                        Engine::WorldInternals::StartScene(t.world, scene, true);
                      },
                      {"old:Wake", "old:OnEnable", "old:OnDisable", "old:OnDestroy", "kept:Wake",
                       "kept:OnEnable", "-- kept", "new:Wake", "new:OnEnable"}},

        LifecycleCase{"a child moved out of its dying parent is refused and goes with it",
                      [](LifecycleTest& t) {
                        SceneObject& p = t.Recorded("p");
                        SceneObject& c = t.Recorded("c", &p);
                        // Tries to rescue the child from inside its parent's OnDestroy. SetParent
                        // throws, the exception is logged as one from a hook, and c then gets its
                        // own OnDisable and OnDestroy.
                        t.Once("p:OnDestroy", [&c] { c.GetTransform().SetParent(nullptr); });
                        Engine::Object::Destroy(p);
                        t.Step();
                        // Asks the scene and not p or c, which are gone by now. Had the move
                        // succeeded, c would be a root here.
                        const bool gone = t.world.ActiveScene().Roots().empty();
                        t.Mark(gone ? "both gone" : "something left");
                      },
                      {"p:Wake", "p:OnEnable", "c:Wake", "c:OnEnable", "p:FirstFrame",
                       "c:FirstFrame", "p:Update", "c:Update", "p:AfterUpdate", "c:AfterUpdate",
                       "p:OnDisable", "p:OnDestroy", "c:OnDisable", "c:OnDestroy", "-- both gone"},
                      {"Transform::SetParent(): \"c\" is being destroyed"}},

        LifecycleCase{"a scene torn down from the OnDestroy of one of its roots ends",
                      [](LifecycleTest& t) {
                        Engine::Scene& scene = t.Staged();
                        SceneObject& a = t.RecordedIn(scene, "a");
                        t.RecordedIn(scene, "b");
                        Engine::WorldInternals::StartScene(t.world, scene, false);
                        // Starts the teardown of the whole scene while DestroyNow is still busy
                        // with one of its roots. The expected log has a's notes once, not twice,
                        // followed by b's.
                        t.Once("a:OnDestroy", [&t, &scene] {
                          Engine::WorldInternals::DestroyScene(t.world, scene);
                        });
                        Engine::Object::DestroyNow(a);
                        // The scene left is the one the world had before: the start with false did
                        // not remove it.
                        t.Mark(std::to_string(t.world.LoadedScenes().size()) + " scene left");
                      },
                      {"a:Wake", "a:OnEnable", "b:Wake", "b:OnEnable", "a:OnDisable", "a:OnDestroy",
                       "b:OnDisable", "b:OnDestroy", "-- 1 scene left"}}));

// Overrides nothing: the world never calls its per-frame hooks.
class Silent : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
};

// Counts its updates; the classes below derive from it to vary how the override is reached.
class Counter : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

// Calls the base class's empty Update from its own, as an override may.
class Chained : public Counter {
 protected:
  // The call to the base must not make the class look as if it had no Update of its own.
  // Counter::Update does the counting, once per frame.
  void Update() override {
    Engine::Behaviour::Update();
    Counter::Update();
  }
};

// Inherits its Update; keeps its own PhysicsStep private.
class Stepper : public Counter {
 public:
  int steps = 0;
  // Adds nothing to the description; the hooks are worked out from the type, so they need no entry
  // here.
  static void Reflect(Engine::ClassBuilder<Stepper>&) {}

 private:
  // Private here, yet it must still be found when the hooks are determined, and called by the
  // world through the virtual function.
  void PhysicsStep() override { ++steps; }
};

class HookListTest : public Testing::TestWorld {};

TEST_F(HookListTest, TheHooksOfAClassAreDecidedFromItsType) {
  using Engine::Behaviour;
  // A set of hooks is a bit mask, with the bit at the position of the hook's enumerator. Zero
  // therefore means no hooks, and several are combined with a bitwise or.
  constexpr uint8_t update = 1u << Behaviour::kUpdate;
  constexpr uint8_t physics = 1u << Behaviour::kPhysicsStep;
  EXPECT_EQ(Behaviour::HooksOf<Silent>(), 0);
  EXPECT_EQ(Behaviour::HooksOf<Counter>(), update);
  EXPECT_EQ(Behaviour::HooksOf<Chained>(), update);
  EXPECT_EQ(Behaviour::HooksOf<Stepper>(), update | physics);
  // The registered description must carry the same mask as the type, since components can also be
  // made from it.
  EXPECT_EQ(Engine::RegisterClass<Stepper>().Hooks(), update | physics);
}

TEST_F(HookListTest, OnlyBehavioursThatImplementAHookAreInItsListAndStayThere) {
  using Engine::Behaviour;
  // Pointers to the common base let Chained and Stepper be checked in the same loop. The objects
  // own the components; the vector only refers to them.
  std::vector<Counter*> counters;
  for (int i = 0; i < 3; ++i) {
    Create("silent" + std::to_string(i)).AddComponent<Silent>();
    counters.push_back(&Create("counter" + std::to_string(i)).AddComponent<Counter>());
  }
  counters.push_back(&Create("chained").AddComponent<Chained>());
  // Made from its class's description, as content makes components.
  std::unique_ptr<Engine::Object> made = Engine::RegisterClass<Stepper>().Create();
  // Create returns a pointer to Object, which is cast down to Stepper before it becomes a
  // Component pointer. release() hands the ownership straight to the new unique_ptr, so exactly
  // one owner remains until AddComponent takes it.
  auto& stepper = static_cast<Stepper&>(Create("stepper").AddComponent(
      std::unique_ptr<Engine::Component>(static_cast<Stepper*>(made.release()))));
  counters.push_back(&stepper);
  const Engine::BehaviourRunner& runner = Engine::WorldInternals::Runner(world);
  // Three counters, one chained and one stepper make 5; the three silent ones are left out.
  // Nothing has been stepped yet, so the lists fill as components are added.
  EXPECT_EQ(runner.HookListSize(Behaviour::kUpdate), 5u);
  EXPECT_EQ(runner.HookListSize(Behaviour::kPhysicsStep), 1u);

  StepFor(0.1);  // several frames, and fixed steps among them

  // The same sizes as before the frames: running a hook neither drops a behaviour from its list
  // nor enters it twice.
  EXPECT_EQ(runner.HookListSize(Behaviour::kUpdate), 5u);
  EXPECT_EQ(runner.HookListSize(Behaviour::kAfterUpdate), 0u);
  EXPECT_EQ(runner.HookListSize(Behaviour::kPhysicsStep), 1u);
  for (const Counter* counter : counters)
    EXPECT_EQ(counter->updates, 6);
  // The same time span gives six updates but five fixed steps, so the two counts are independent
  // of each other.
  EXPECT_EQ(stepper.steps, 5);
}

// Counts its enablings; while enabled, keeps another object active, as a panel that shows
// its parts does.
class Switcher : public Engine::Behaviour {
 public:
  // Not owned, and null for most switchers, which then just count. The target must outlive the
  // switcher's last OnEnable or OnDisable.
  SceneObject* other = nullptr;
  int enabled = 0;

 protected:
  // Calls SetActive while the activation that led here is still under way, so one change of
  // activity runs nested inside another.
  void OnEnable() override {
    ++enabled;
    if (other) other->SetActive(true);
  }
  void OnDisable() override {
    if (other) other->SetActive(false);
  }
};

class ActivityTest : public Testing::TestWorld {};

TEST_F(ActivityTest, ChangingActivityAllocatesNothingOnceWarm) {
  // A tree of switchers; one of them switches a second tree while the first is being synced.
  SceneObject& panel = Create("panel");
  // Holds the switchers whose counts are checked at the end. Index 0 is the panel's, 1 and 2
  // belong to part0, and the label's comes last.
  std::vector<Switcher*> switchers{&panel.AddComponent<Switcher>()};
  for (int i = 0; i < 3; ++i) {
    SceneObject& part = Create("part" + std::to_string(i), &panel);
    switchers.push_back(&part.AddComponent<Switcher>());
    switchers.push_back(&part.AddComponent<Switcher>());
  }
  SceneObject& label = Create("label");
  switchers.push_back(&label.AddComponent<Switcher>());
  // Left out of the vector: it gives the nested change a child to reach, but its count is not
  // checked.
  Create("row", &label).AddComponent<Switcher>();
  // The first switcher on part0 now controls the label, a separate root, so switching the panel
  // also switches the second tree from within the first.
  switchers[1]->other = &label;
  label.SetActive(false);
  panel.SetActive(false);
  panel.SetActive(true);  // the first round may size what later rounds reuse
  panel.SetActive(false);

  // Proves that the counter works at all: if creating an object did not raise it, the zero
  // expected below would mean nothing.
  const long long probe = Bench::AllocationCount();
  Create("probe");
  ASSERT_GT(Bench::AllocationCount(), probe) << "this program counts no allocations";
  // Read again after the probe, whose own allocations must not be part of the difference.
  const long long before = Bench::AllocationCount();
  for (int round = 0; round < 10; ++round) {
    panel.SetActive(true);
    panel.SetActive(false);
  }
  EXPECT_EQ(Bench::AllocationCount() - before, 0);
  // Once when added to an active object, once in the warm-up round and ten times in the loop make
  // 12. The label's switcher reaches the same number only through the nested switching.
  for (const Switcher* switcher : switchers)
    EXPECT_EQ(switcher->enabled, 12);
  // The last round ends with the panel inactive, and the switcher on part0 has to have taken the
  // label with it.
  EXPECT_FALSE(label.ActiveInHierarchy());
}

}  // namespace
