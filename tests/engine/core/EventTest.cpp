#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Callback;
using Engine::Event;
using Engine::Object;
using Engine::PersistentCall;

using Trace = std::vector<std::string>;

// A listener that notes "name:value" when called, then runs an optional extra step.
class Probe {
 public:
  Probe(std::string name, Trace& trace) : name_(std::move(name)), trace_(trace) {}
  // Makes a new callback on each call, yet all those of one probe are equal, since target and
  // operation are the same. The RemoveListener calls below rely on that.
  Callback<int> Handler() { return {this, &Probe::Hear}; }
  std::function<void()> then;

 private:
  void Hear(int value) {
    // Noted before `then` runs, so with nested invokes the trace shows the order in which calls
    // began.
    trace_.push_back(name_ + ":" + std::to_string(value));
    // Calling an empty std::function would throw, and most probes have no extra step.
    if (then) then();
  }
  std::string name_;
  Trace& trace_;
};

// What content binds an event to: a component whose operation is called.
class Bound : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
};

class EventTest : public Testing::TestWorld {
 protected:
  // A binding as the content loader makes it: the target and a call with the event's value.
  PersistentCall<int> Binding(Object& target, const std::string& name) {
    // The body ignores the object it is handed and writes the given name instead, so the trace
    // tells which binding ran. It captures the fixture, which outlives the events local to a test.
    auto body = std::make_shared<const PersistentCall<int>::Body>(
        [this, name](Object&, int value) { trace.push_back(name + ":" + std::to_string(value)); });
    return {Engine::Ref<Object>(target), body};
  }

  // Declared before the probes because they hold a reference to it, so it is also destroyed after
  // them.
  Trace trace;
  Probe a{"a", trace}, b{"b", trace}, c{"c", trace};
};

TEST_F(EventTest, ContentBindingsRunBeforeListenersEachInItsOrder) {
  Event<int> event;
  // The listeners are added before the bindings and b before a, so neither the time of adding nor
  // the names would give the expected order.
  event.AddListener(b.Handler());
  event.AddListener(a.Handler());
  Bound& first = Create("first").AddComponent<Bound>();
  Bound& second = Create("second").AddComponent<Bound>();
  Bound& gone = Create("gone").AddComponent<Bound>();
  event.PersistentCalls().push_back(Binding(first, "first"));
  // Placed between the other two, so the test also shows that a dead target does not stop the
  // bindings after it.
  event.PersistentCalls().push_back(Binding(gone, "gone"));
  event.PersistentCalls().push_back(Binding(second, "second"));
  Object::DestroyNow(gone);  // a binding whose target is gone is passed over

  event.Invoke(7);

  EXPECT_EQ(trace, (Trace{"first:7", "second:7", "b:7", "a:7"}));
}

TEST_F(EventTest, RemoveListenerRemovesEveryEqualListenerAndOnlyThose) {
  Event<int> event;
  event.AddListener(a.Handler());
  event.AddListener(b.Handler());
  event.AddListener(a.Handler());
  // One call removes both entries of a; b stays in place.
  event.RemoveListener(a.Handler());  // made anew
  event.RemoveListener(c.Handler());  // never added

  event.Invoke(1);
  EXPECT_EQ(trace, Trace{"b:1"});
  EXPECT_EQ(event.ListenerCount(), 1u);

  event.RemoveAllListeners();
  event.Invoke(2);
  EXPECT_EQ(trace, Trace{"b:1"});
}

TEST_F(EventTest, ListenersAddedOrRemovedDuringInvokeTakeEffectSafely) {
  Event<int> event;
  a.then = [&] {
    event.RemoveListener(b.Handler());  // later in this call: not called
    event.AddListener(c.Handler());     // first called by the next Invoke
    event.RemoveListener(a.Handler());  // itself: this call goes on
  };
  event.AddListener(a.Handler());
  event.AddListener(b.Handler());

  // In the first call a notes "a:1", b is removed before its turn and c has to wait. The second
  // call finds c alone and gives "c:2".
  event.Invoke(1);
  event.Invoke(2);

  EXPECT_EQ(trace, (Trace{"a:1", "c:2"}));
  EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST_F(EventTest, ACopyCarriesTheContentBindingsButNotTheListeners) {
  Event<int> event;
  event.AddListener(a.Handler());
  event.PersistentCalls().push_back(Binding(Create("target").AddComponent<Bound>(), "bound"));

  // The copy takes over the binding, while a stays a listener of the original and so leaves no
  // entry.
  Event<int> copy = event;
  copy.Invoke(3);

  EXPECT_EQ(trace, Trace{"bound:3"});
}

TEST_F(EventTest, ALambdaListenerLivesAsLongAsItsOwner) {
  Event<int> event;
  Bound& owner = Create("owner").AddComponent<Bound>();
  // The returned callback is kept because an equal one cannot be made again from the lambda;
  // RemoveListener needs it below.
  const Callback<int> kept = event.AddListener(
      owner, [this](int value) { trace.push_back("lambda:" + std::to_string(value)); });
  Bound& gone = Create("gone").AddComponent<Bound>();
  event.AddListener(gone, [this](int) { trace.push_back("gone"); });
  event.AddListener(a.Handler());
  Object::DestroyNow(gone);

  event.Invoke(1);
  // Three listeners were added; the one owned by `gone` is no longer counted after the invoke,
  // which leaves the lambda and a.
  EXPECT_EQ(event.ListenerCount(), 2u) << "the listener of the destroyed owner is dropped";
  event.RemoveListener(kept);
  event.Invoke(2);

  EXPECT_EQ(trace, (Trace{"lambda:1", "a:1", "a:2"}));
}

TEST_F(EventTest, WhatAListenerOrBindingThrowsIsLoggedAndTheNextOnesStillRun) {
  Event<int> event;
  Bound& owner = Create("owner").AddComponent<Bound>();
  // The body throws when called, not here. The text of the exception is what the log is checked
  // for.
  auto throwing = std::make_shared<const PersistentCall<int>::Body>(
      [](Object&, int) { throw std::runtime_error("binding failed"); });
  event.PersistentCalls().push_back({Engine::Ref<Object>(owner), throwing});
  event.AddListener(owner, [](int) { throw std::runtime_error("listener failed"); });
  event.AddListener(a.Handler());

  event.Invoke(5);

  EXPECT_EQ(trace, Trace{"a:5"});
  // Both exceptions are logged in the order they were thrown, the binding's before the listener's.
  EXPECT_EQ(logs.Messages(Engine::LogLevel::Exception),
            (std::vector<std::string>{"binding failed", "listener failed"}));
}

TEST_F(EventTest, EventsThatTriggerEachOtherCutTheChainWithAnError) {
  Event<int> ping;
  Event<int> pong;
  // Calls the other event from inside its own, and b does the same in return, so the chain would
  // never end by itself.
  a.then = [&] { pong.Invoke(1); };
  b.then = [&] { ping.Invoke(2); };
  ping.AddListener(a.Handler());
  pong.AddListener(b.Handler());

  ping.Invoke(2);

  // Each event ran as deep as it may; the ninth call of ping was refused.
  const int depth = Event<int>::kMaxDepth;
  // Each event runs kMaxDepth times with one entry per run. With eight runs each that makes 16
  // entries, from "a:2" to "b:1", whose step makes the refused call and so the single error.
  EXPECT_EQ(trace.size(), static_cast<size_t>(2 * depth));
  EXPECT_EQ(trace.front(), "a:2");
  EXPECT_EQ(trace.back(), "b:1");
  ASSERT_EQ(logs.Count(Engine::LogLevel::Error), 1);
  EXPECT_NE(logs.Messages(Engine::LogLevel::Error)[0].find("this call is dropped"),
            std::string::npos);

  // The refusal leaves the events as they were: the next invoke runs as deep again.
  trace.clear();
  // Works because the depth counts fall back as the nested calls return; a count left too high
  // would give a shorter trace here.
  ping.Invoke(2);
  EXPECT_EQ(trace.size(), static_cast<size_t>(2 * depth));
}

TEST_F(EventTest, AnEventInvokedFromItsOwnListenerRunsAgainWithinTheDepth) {
  Event<int> event;
  int left = 3;
  a.then = [&] {
    // Compares first, then lowers: left is 3, so the first nested call passes 2, then 1, then 0,
    // where the test fails and the recursion ends.
    if (left-- > 0) event.Invoke(left);
  };
  event.AddListener(a.Handler());

  event.Invoke(9);

  EXPECT_EQ(trace, (Trace{"a:9", "a:2", "a:1", "a:0"}));
  // Four nested runs stay below the limit, so nothing is logged.
  EXPECT_TRUE(logs.Entries().empty());
}

// A call inside a call reaches the listeners added by the outer one before it began; what it
// removes is not called by the outer one either.
TEST_F(EventTest, ACallInsideACallReachesListenersAddedBeforeItAndDropsThoseItRemoves) {
  Event<int> event;
  bool first = true;
  a.then = [&] {
    if (!first) return;
    first = false;
    event.AddListener(c.Handler());
    event.Invoke(2);
  };
  c.then = [&] { event.RemoveListener(b.Handler()); };
  event.AddListener(a.Handler());
  event.AddListener(b.Handler());

  event.Invoke(1);
  EXPECT_EQ(trace, (Trace{"a:1", "a:2", "b:2", "c:2"}));

  trace.clear();
  event.Invoke(3);
  EXPECT_EQ(trace, (Trace{"a:3", "c:3"}));
  EXPECT_EQ(event.ListenerCount(), 2u);
}

}  // namespace
