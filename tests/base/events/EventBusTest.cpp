/*
 * Checks EventBus by letting handlers write strings to a shared trace and comparing that trace
 * with the expected order of calls. The fixture holds one bus, one trace and a set of named
 * probes; a test subscribes probe handlers, may give a probe an extra step to run in the middle of
 * a raise, then raises an event. Table tests build a new bus for each row but reuse the probes, so
 * a step that refers to a row's locals has to be replaced or cleared before the probe is called
 * again. The owner tests use engine objects instead, and destroy some of them during a raise.
 */
#include "base/events/EventBus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace Tavik::Events {
namespace {

struct Ping : IEvent {
  int value = 0;
};

struct Pong : IEvent {
  int value = 0;
};

using Trace = std::vector<std::string>;

// A subscriber that writes its name to a shared trace each time a handler of it runs ("A"
// for a Ping, "A:pong1" for a Pong of value 1), then runs an optional extra step: raise,
// subscribe, unsubscribe, throw or change the event.
class Probe {
 public:
  Probe(std::string name, Trace& trace) : name_(std::move(name)), trace_(trace) {}
  // The handlers carry this probe's address, so a subscribed probe must stay where it was built.
  // Deleting the copy operations also leaves the class without implicit moves.
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  Engine::Callback<Ping&> PingHandler() { return {this, &Probe::OnPing}; }
  // Same target, another operation: a handler that is not equal to PingHandler().
  Engine::Callback<Ping&> OtherPingHandler() { return {this, &Probe::OnOtherPing}; }
  Engine::Callback<Pong&> PongHandler() { return {this, &Probe::OnPong}; }
  // PingHandler's member function in the bus's member form: a listener apart from the
  // Callback form's, called the same way.
  void SubscribeOnPing(EventBus& bus, float priority) {
    bus.Subscribe<&Probe::OnPing>(*this, priority);
  }
  void UnsubscribeOnPing(EventBus& bus) { bus.Unsubscribe<&Probe::OnPing>(*this); }

  // The optional extra steps, run after the name is traced. An empty function means the probe only
  // records the call; tests assign nullptr to return to that.
  std::function<void(Ping&)> onPing;
  std::function<void(Pong&)> onPong;

 private:
  void OnPing(Ping& ping) {
    // The name goes in before the extra step, so the call shows in the trace even when the step
    // throws, and ahead of whatever the step adds.
    trace_.push_back(name_);
    if (onPing) onPing(ping);
  }
  void OnOtherPing(Ping&) { trace_.push_back(name_ + "'"); }
  void OnPong(Pong& pong) {
    trace_.push_back(name_ + ":pong" + std::to_string(pong.value));
    if (onPong) onPong(pong);
  }

  std::string name_;
  // Only a reference, so the trace has to outlive the probe. In the fixture it does, because the
  // trace is declared before the map of probes and is therefore destroyed after it.
  Trace& trace_;
};

// The two forms of a Ping handler: the probe's PingHandler() as a Callback, or its member
// function named at compile time.
enum class Form { Callback, Member };
// Tests loop over both forms to demand the same behaviour of each.
constexpr Form kForms[] = {Form::Callback, Form::Member};

class EventBusTest : public ::testing::Test {
 protected:
  // The probe of this name, made on first use.
  Probe& P(const std::string& name) { return probes_.try_emplace(name, name, trace).first->second; }

  void Subscribe(EventBus& to, const std::string& name, Form form, float priority = 0) {
    if (form == Form::Member) {
      P(name).SubscribeOnPing(to, priority);
    } else {
      to.Subscribe(P(name).PingHandler(), priority);
    }
  }
  void Unsubscribe(EventBus& from, const std::string& name, Form form) {
    if (form == Form::Member) {
      P(name).UnsubscribeOnPing(from);
    } else {
      from.Unsubscribe(P(name).PingHandler());
    }
  }

  // All get priority 0, so the order of the names is the expected order of the calls.
  void SubscribeAll(const std::vector<std::string>& names, Form form = Form::Callback) {
    for (const std::string& name : names) {
      Subscribe(bus, name, form);
    }
  }

  // Raises one Ping and returns what it made happen.
  Trace RaisePing() {
    // Drops what earlier raises or setup left behind, so the returned copy holds this raise alone,
    // including the queued events it sets off.
    trace.clear();
    Ping ping;
    bus.Raise(ping);
    return trace;
  }

  EventBus bus;
  Trace trace;

 private:
  // A map's nodes do not move when others are added, so handlers already subscribed keep a valid
  // probe address while a test asks for new names. Building in place also suits a type that cannot
  // be copied.
  std::map<std::string, Probe> probes_;
};

// One change of the Ping listeners: "A" is A's PingHandler, "A'" its OtherPingHandler, "A*"
// the member form of PingHandler's function.
struct Edit {
  bool subscribe;
  std::string handler;
  // Passed to the bus only when subscribing; an unsubscription takes the handler alone.
  float priority;
};

struct ListenerCase {
  const char* name;
  std::vector<Edit> edits;
  // The whole trace of one raise made after all the edits.
  Trace called;
};

TEST_F(EventBusTest, CallsListenersByPriorityThenSubscriptionOrder) {
  // In the row with A at 1, B at 0, C at 1 and D at 0.5, C goes behind its equal A but ahead of B,
  // and D lands between 1 and 0, which gives A, C, D, B. The starred rows expect plain names,
  // since both forms run the same member function.
  const std::vector<ListenerCase> cases = {
      {"equal priorities keep subscription order", {{true, "A", 0}, {true, "B", 0}}, {"A", "B"}},
      {"a higher priority subscribed last runs first",
       {{true, "A", 0}, {true, "B", 0}, {true, "C", 1}},
       {"C", "A", "B"}},
      {"a new listener goes after every equal or higher one",
       {{true, "A", 1}, {true, "B", 0}, {true, "C", 1}, {true, "D", 0.5f}},
       {"A", "C", "D", "B"}},
      {"negative and fractional priorities",
       {{true, "A", -1}, {true, "B", 0.25f}, {true, "C", 0}},
       {"B", "C", "A"}},
      {"subscribing twice calls twice",
       {{true, "A", 0}, {true, "B", 0}, {true, "A", 0}},
       {"A", "B", "A"}},
      {"unsubscribing ignores the priority it is given",
       {{true, "A", 0}, {true, "B", 0}, {false, "A", 7}},
       {"B"}},
      {"unsubscribing removes every duplicate whatever its priority",
       {{true, "A", 0}, {true, "A", 5}, {true, "B", 0}, {true, "A", -2}, {false, "A", 0}},
       {"B"}},
      {"unsubscribing an absent handler does nothing",
       {{true, "A", 0}, {false, "B", 0}, {false, "A'", 0}},
       {"A"}},
      {"only the same operation of the same target is removed",
       {{true, "A", 0}, {true, "A'", 0}, {false, "A", 0}},
       {"A'"}},
      {"subscribing again after unsubscribing goes last",
       {{true, "A", 0}, {true, "B", 0}, {false, "A", 0}, {true, "A", 0}},
       {"B", "A"}},
      {"member and callback listeners share one order",
       {{true, "A*", 0}, {true, "B", 0}, {true, "C*", 1}, {true, "D", 0.5f}, {true, "E*", 0}},
       {"C", "D", "A", "B", "E"}},
      {"unsubscribing a member removes every duplicate of that target only",
       {{true, "A*", 0}, {true, "B*", 0}, {true, "A*", 2}, {false, "A*", 0}},
       {"B"}},
      {"each form removes only its own listeners",
       {{true, "A", 0}, {true, "A*", 1}, {true, "B*", 0}, {true, "B", 1}, {false, "A*", 0},
        {false, "B", 0}},
       {"A", "B"}},
      {"unsubscribing an absent member does nothing",
       {{true, "A", 0}, {false, "A*", 0}, {false, "B*", 0}},
       {"A"}},
  };
  for (const ListenerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bus keeps one row's listeners out of the next; the probes and the trace are shared by
    // all rows.
    EventBus fresh;
    for (const Edit& edit : c.edits) {
      const char mark = edit.handler.back();
      const bool marked = mark == '\'' || mark == '*';
      // Strips the mark, so "A", "A'" and "A*" all reach the same probe A and differ only in which
      // handler or form is used. The handler string must not be empty, as its last character is
      // read first.
      Probe& probe = P(marked ? edit.handler.substr(0, edit.handler.size() - 1) : edit.handler);
      if (mark == '*') {
        if (edit.subscribe) {
          probe.SubscribeOnPing(fresh, edit.priority);
        } else {
          probe.UnsubscribeOnPing(fresh);
        }
        // The member form has no Callback value to pass, so the code below does not apply to it.
        continue;
      }
      const Engine::Callback<Ping&> handler =
          mark == '\'' ? probe.OtherPingHandler() : probe.PingHandler();
      if (edit.subscribe) {
        fresh.Subscribe(handler, edit.priority);
      } else {
        fresh.Unsubscribe(handler);
      }
    }
    // The trace still holds the calls of the previous row.
    trace.clear();
    Ping ping;
    fresh.Raise(ping);
    EXPECT_EQ(trace, c.called);
  }
}

TEST_F(EventBusTest, RaiseReachesOnlyItsOwnTypeAndNothingWhenUnheard) {
  struct Unheard : IEvent {};
  Engine::LogCapture logs;
  bus.Subscribe(P("A").PingHandler(), 0);
  bus.Subscribe(P("B").PongHandler(), 0);
  bus.Subscribe(P("C").PingHandler(), 0);
  // C leaves again before the first raise, so the Ping list has both a listener and a removal
  // behind it.
  bus.Unsubscribe(P("C").PingHandler());

  Pong pong;
  pong.value = 4;
  bus.Raise(pong);
  // No handler was ever subscribed for this type, whereas the Ping raise below meets a list that
  // had listeners and lost them all. Both must pass without a call and without a log entry.
  bus.Raise(Unheard{});
  EXPECT_EQ(trace, (Trace{"B:pong4"}));

  bus.Unsubscribe(P("A").PingHandler());
  EXPECT_EQ(RaisePing(), Trace{});
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(EventBusTest, RaiseInsideAHandlerIsDeliveredAfterEveryHandlerOfTheOuterRaise) {
  // The extra line is written right after the inner raise returns. Its place before "B" and
  // "C:pong0" proves that the inner raise only queued the Pong.
  P("A").onPing = [this](Ping&) {
    bus.Raise(Pong{});
    trace.push_back("A: inner raise returned");
  };
  bus.Subscribe(P("C").PongHandler(), 0);
  for (Form form : kForms) {
    SCOPED_TRACE(form == Form::Member ? "member" : "callback");
    SubscribeAll({"A", "B"}, form);
    EXPECT_EQ(RaisePing(), (Trace{"A", "A: inner raise returned", "B", "C:pong0"}));
    // Removes this form's listeners, since otherwise the second pass would call A and B twice. C
    // stays subscribed because its Pong handler serves both passes.
    Unsubscribe(bus, "A", form);
    Unsubscribe(bus, "B", form);
  }
}

// Two handlers that answer each other's event would keep the queue full for ever: the raise
// ends after a bounded number of deliveries, with one error, and the bus works on.
TEST_F(EventBusTest, HandlersRaisingEachOtherForEverAreCutOffWithOneError) {
  Engine::LogCapture logs;
  size_t pings = 0;
  P("A").onPing = [&](Ping&) {
    ++pings;
    bus.Raise(Pong{});
  };
  P("B").onPong = [this](Pong&) { bus.Raise(Ping{}); };
  bus.Subscribe(P("A").PingHandler(), 0);
  bus.Subscribe(P("B").PongHandler(), 0);

  bus.Raise(Ping{});
  // The first Ping is delivered directly and the queued raises then alternate Pong, Ping, Pong,
  // Ping. Half of the queued deliveries are therefore Pings, plus the first one: with a limit of
  // 10 that would be 10 / 2 + 1 = 6.
  EXPECT_EQ(pings, EventBus::kMaxQueuedRaises / 2 + 1);
  EXPECT_EQ(logs.Count(Engine::LogLevel::Error), 1);

  // Breaks the cycle, as B's step runs only for a Pong and nothing raises one now. A trace of just
  // "A" also shows that no event from the cut-off raise is still waiting.
  P("A").onPing = nullptr;
  EXPECT_EQ(RaisePing(), (Trace{"A"}));
}

TEST_F(EventBusTest, QueuedRaisesAreDeliveredInOrderAndThoseMadeWhileDrainingJoinTheEnd) {
  auto raisePong = [this](int value) {
    Pong pong;
    pong.value = value;
    bus.Raise(pong);
  };
  P("A").onPing = [&](Ping& ping) {
    // Only the first Ping, of value 0, starts the chain. The Ping of value 1 raised below must end
    // here, or the events would go round without end.
    if (ping.value != 0) return;
    raisePong(1);
    raisePong(2);
  };
  P("C").onPong = [&](Pong& pong) {
    if (pong.value != 1) return;
    Ping again;
    again.value = 1;
    bus.Raise(again);
    raisePong(3);
  };
  SubscribeAll({"A"});
  bus.Subscribe(P("C").PongHandler(), 0);

  // Ping 0 queues Pong 1 and Pong 2. Delivering Pong 1 adds Ping 1 and Pong 3 behind Pong 2, so
  // the rest comes out as Pong 2, Ping 1, Pong 3.
  EXPECT_EQ(RaisePing(), (Trace{"A", "C:pong1", "C:pong2", "A", "C:pong3"}));
  // The queue was emptied: a later raise is delivered at once and on its own.
  EXPECT_EQ(RaisePing(), (Trace{"A", "C:pong1", "C:pong2", "A", "C:pong3"}));
}

TEST_F(EventBusTest, HandlersOfOneRaiseShareOneCopyThatTheRaiserNeverSees) {
  std::vector<int> seen;
  // Declared outside the handler so that the test can compare the raiser's own object with what
  // the handlers received.
  Pong raisedInside;
  P("A").onPing = [&](Ping& ping) {
    ping.value += 1;
    raisedInside.value = 5;
    bus.Raise(raisedInside);
    raisedInside.value = 99;  // after the raise: must not reach the queued copy
  };
  P("B").onPing = [&](Ping& ping) { seen.push_back(ping.value); };
  P("C").onPong = [&](Pong& pong) { pong.value += 1; };
  P("D").onPong = [&](Pong& pong) { seen.push_back(pong.value); };
  SubscribeAll({"A", "B"});
  bus.Subscribe(P("C").PongHandler(), 0);
  bus.Subscribe(P("D").PongHandler(), 0);

  Ping ping;
  bus.Raise(ping);

  // B sees 0 + 1 = 1 because A changed the copy they share. D sees 5 + 1 = 6: the value at the
  // moment of the raise, changed by C, and not the 99 assigned afterwards.
  EXPECT_EQ(seen, (std::vector<int>{1, 6}));
  EXPECT_EQ(ping.value, 0);
  EXPECT_EQ(raisedInside.value, 99);
}

struct RemovalCase {
  const char* name;
  std::vector<std::string> subscribed;  // all at priority 0
  // The probe whose step unsubscribes the removed one. The step runs each time that probe is
  // called, so in the second raise it may ask for a handler that is already gone, which must do
  // nothing.
  std::string remover;
  std::string removed;
  Trace firstRaise;
  Trace secondRaise;
};

TEST_F(EventBusTest, ListenerRemovedDuringARaiseIsNotCalledAgainAndTheOthersRunOnce) {
  // In the duplicate row the list is A, B, C, B. The first B takes both B entries off, so the
  // raise goes on to C and never reaches the last B.
  const std::vector<RemovalCase> cases = {
      {"a handler removes itself", {"A", "B", "C"}, "B", "B", {"A", "B", "C"}, {"A", "C"}},
      {"a handler removes a later one", {"A", "B", "C"}, "A", "C", {"A", "B"}, {"A", "B"}},
      {"a handler removes an earlier one", {"A", "B", "C"}, "C", "A", {"A", "B", "C"}, {"B", "C"}},
      {"a handler removes itself and its later duplicate",
       {"A", "B", "C", "B"},
       "B",
       "B",
       {"A", "B", "C"},
       {"A", "C"}},
  };
  for (Form form : kForms) {
    for (const RemovalCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (form == Form::Member ? ", member" : ", callback"));
      EventBus fresh;
      for (const std::string& name : c.subscribed) {
        Subscribe(fresh, name, form);
      }
      P(c.remover).onPing = [&](Ping&) { Unsubscribe(fresh, c.removed, form); };

      Ping ping;
      trace.clear();
      fresh.Raise(ping);
      EXPECT_EQ(trace, c.firstRaise);
      trace.clear();
      fresh.Raise(ping);
      EXPECT_EQ(trace, c.secondRaise);
      // The step refers to this row's bus, which dies at the end of the iteration, and the same
      // probe may be a plain listener in the next row.
      P(c.remover).onPing = nullptr;
    }
  }
}

struct JoinCase {
  const char* name;
  // The priority D joins with; A and B are at 0.
  float priority;
  bool removedInTheSameRaise;
  Trace secondRaise;
};

TEST_F(EventBusTest, ListenerSubscribedDuringARaiseIsFirstCalledByTheNextRaise) {
  const std::vector<JoinCase> cases = {
      {"joins after the equal ones", 0, false, {"A", "B", "D"}},
      {"joins at its priority", 10, false, {"D", "A", "B"}},
      {"subscribed and removed in the same raise", 0, true, {"A", "B"}},
  };
  for (Form form : kForms) {
    for (const JoinCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (form == Form::Member ? ", member" : ", callback"));
      EventBus fresh;
      // True only during the first raise, so that D is subscribed once and not again by the second
      // raise.
      bool first = true;
      P("A").onPing = [&](Ping&) {
        if (first) Subscribe(fresh, "D", form, c.priority);
      };
      P("B").onPing = [&](Ping&) {
        if (first && c.removedInTheSameRaise) Unsubscribe(fresh, "D", form);
        // Cleared by B, which runs after A. If A cleared it, B would no longer see the flag and
        // could not remove D within the same raise.
        first = false;
      };
      Subscribe(fresh, "A", form);
      Subscribe(fresh, "B", form);

      Ping ping;
      trace.clear();
      fresh.Raise(ping);
      // D is left out of the raise it joined in, whether its place is behind B, still to be
      // reached, or at priority 10, ahead of the running A.
      EXPECT_EQ(trace, (Trace{"A", "B"}));
      trace.clear();
      fresh.Raise(ping);
      EXPECT_EQ(trace, c.secondRaise);
    }
  }
  // Each row replaces both steps before it raises, so one reset after the loops is enough to drop
  // the references to the last row's locals.
  P("A").onPing = nullptr;
  P("B").onPing = nullptr;
}

struct PlaceCase {
  const char* name;
  float priority;
  // True if A's handler makes the change during the first raise, false if the test makes it
  // between the two raises.
  bool duringARaise;
  Trace secondRaise;
};

// B leaves a gap in the list that is still there when D joins: D takes its place by
// priority all the same.
TEST_F(EventBusTest, ListenerSubscribedAfterAnotherLeftTakesItsPlaceByPriority) {
  const std::vector<PlaceCase> cases = {
      {"between, during a raise", 1, true, {"A", "D", "C", "E"}},
      {"last, during a raise", 0, true, {"A", "C", "E", "D"}},
      {"first, during a raise", 5, true, {"D", "A", "C", "E"}},
      {"between, between raises", 1, false, {"A", "D", "C", "E"}},
      {"where the gap is, between raises", 1.5f, false, {"A", "D", "C", "E"}},
  };
  for (Form form : kForms) {
    for (const PlaceCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (form == Form::Member ? ", member" : ", callback"));
      EventBus fresh;
      bool first = true;
      // B goes first and D joins second, so D is placed while B's former place is empty.
      auto change = [&] {
        Unsubscribe(fresh, "B", form);
        Subscribe(fresh, "D", form, c.priority);
      };
      P("A").onPing = [&](Ping&) {
        if (first && c.duringARaise) change();
        first = false;
      };
      // The priorities are 2, 1.5, 0 and 0. D at 1 belongs between A and C, D at 1.5 takes the
      // rank B had, and D at 0 goes behind E, the last of its equals.
      Subscribe(fresh, "A", form, 2);
      Subscribe(fresh, "B", form, 1.5f);
      Subscribe(fresh, "C", form, 0);
      Subscribe(fresh, "E", form, 0);

      Ping ping;
      trace.clear();
      fresh.Raise(ping);
      // When A makes the change, B is gone before its turn and D has to wait for the next raise,
      // so neither is called. Otherwise the first raise still finds B in the list.
      const Trace firstRaise = c.duringARaise ? Trace{"A", "C", "E"} : Trace{"A", "B", "C", "E"};
      EXPECT_EQ(trace, firstRaise);
      if (!c.duringARaise) change();
      trace.clear();
      fresh.Raise(ping);
      EXPECT_EQ(trace, c.secondRaise);
    }
  }
  P("A").onPing = nullptr;
}

TEST_F(EventBusTest, FirstListenerOfANewTypeSubscribedDuringARaiseHearsTheQueuedRaise) {
  // A type seen for the first time here, so its list is created while Ping's is being called.
  struct Fresh : IEvent {};
  struct FreshProbe {
    void OnFresh(Fresh&) { trace->push_back("fresh"); }
    Trace* trace;
  };
  FreshProbe freshProbe{&trace};
  P("A").onPing = [&](Ping&) {
    // The subscription comes before the raise, and delivery waits until B has handled the Ping. By
    // then the new type's list has its listener.
    bus.Subscribe(Engine::Callback<Fresh&>(&freshProbe, &FreshProbe::OnFresh), 0);
    bus.Raise(Fresh{});
  };
  SubscribeAll({"A", "B"});

  EXPECT_EQ(RaisePing(), (Trace{"A", "B", "fresh"}));
}

struct FailureCase {
  const char* name;
  // Called by A's step to throw; the two fields below are the log entry expected for it.
  std::function<void()> fail;
  Engine::LogLevel level;
  std::string message;
};

TEST_F(EventBusTest, HandlerThatThrowsIsLoggedAndTheRaiseGoesOn) {
  const std::vector<FailureCase> cases = {
      {"a standard exception", [] { throw std::runtime_error("boom"); },
       Engine::LogLevel::Exception, "boom"},
      {"anything else", [] { throw 7; }, Engine::LogLevel::Error, "unknown exception in user code"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    EventBus fresh;
    P("A").onPing = [&](Ping&) {
      fresh.Raise(Pong{});  // queued before the throw: still delivered
      c.fail();
    };
    for (const char* name : {"A", "B"}) {
      fresh.Subscribe(P(name).PingHandler(), 0);
    }
    fresh.Subscribe(P("C").PongHandler(), 0);

    // Capturing starts after the subscriptions, so the single entry checked below comes from the
    // raise.
    Engine::LogCapture logs;
    Ping ping;
    trace.clear();
    fresh.Raise(ping);

    EXPECT_EQ(trace, (Trace{"A", "B", "C:pong0"}));
    // An assertion that stops the test, because the next lines read the first entry.
    ASSERT_EQ(logs.Entries().size(), 1u);
    EXPECT_EQ(logs.Entries()[0].level, c.level);
    EXPECT_EQ(logs.Entries()[0].message, c.message);
  }
  P("A").onPing = nullptr;
}

TEST_F(EventBusTest, SubscribingAnEmptyHandlerOrANanPriorityIsRefused) {
  // NaN compares false with every number, so it has no place in a list ordered by priority.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_THROW(bus.Subscribe(Engine::Callback<Ping&>(), 0), std::logic_error);
  EXPECT_THROW(bus.Subscribe(P("A").PingHandler(), nan), std::logic_error);
  EXPECT_THROW(P("A").SubscribeOnPing(bus, nan), std::logic_error);
  // Each refused call must leave nothing behind: A would show up here if either of its
  // subscriptions had been kept.
  EXPECT_EQ(RaisePing(), Trace{});
}

class EventBusOwnerTest : public Testing::TestWorld {};

// An engine object that handles pings with a member function of its own...
class PingBehaviour : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  void OnPing(Ping&) { trace->push_back(GetSceneObject().Name()); }
  // Null until the test sets it, which must happen before the first Ping arrives.
  Trace* trace = nullptr;
};

// ... and one that inherits its handler from a class that is no engine object.
struct PingTracer {
  void OnPing(Ping&) { trace->push_back(name); }
  Trace* trace = nullptr;
  std::string name;
};
// The handler comes from the second base, so the bus is given a member of PingTracer together with
// an object whose lifetime is that of an engine object.
class TracerBehaviour : public Engine::Behaviour, public PingTracer {
 public:
  using Super = Engine::Behaviour;
};

// Handlers are called where the list keeps them, so one that takes itself off must still
// be whole until it returns (ASan reports the use of a destroyed capture).
TEST_F(EventBusOwnerTest, AHandlerThatUnsubscribesItselfRunsToItsEnd) {
  EventBus bus;
  Engine::SceneObject& owner = Create("owner");
  Trace trace;
  // Declared ahead of the subscription and captured by reference, since the handler needs the
  // Callback that Subscribe returns only after the handler has been handed over.
  Engine::Callback<Ping&> self;
  // Captured by value, so the string lives inside the handler. Reading it after Unsubscribe is
  // what shows that the handler has not been destroyed while it runs.
  const std::string name = "self";
  self = bus.Subscribe<Ping>(
      owner,
      [&bus, &self, &trace, name](Ping&) {
        bus.Unsubscribe(self);
        trace.push_back(name + " after unsubscribing");
      },
      0);
  bus.Subscribe<Ping>(
      owner, [&trace](Ping&) { trace.push_back("next"); }, 0);

  bus.Raise(Ping{});
  bus.Raise(Ping{});

  EXPECT_EQ(trace, (Trace{"self after unsubscribing", "next", "next"}));
}

TEST_F(EventBusOwnerTest, AHandlerWhoseOwnerDiesDuringTheRaiseIsSkippedAndDropped) {
  EventBus bus;
  Engine::SceneObject& killer = Create("killer");
  // A pointer that the killer sets to null, so that the second raise does not destroy the object
  // again.
  Engine::SceneObject* victim = &Create("victim");
  Trace trace;
  // Priority 1 puts the killer ahead of the victim at 0, so the victim dies while its handler is
  // still waiting for its turn.
  bus.Subscribe<Ping>(
      killer,
      [&](Ping&) {
        trace.push_back("killer");
        if (victim) Engine::Object::DestroyNow(*victim);
        victim = nullptr;
      },
      1);
  bus.Subscribe<Ping>(
      *victim, [&trace](Ping&) { trace.push_back("victim"); }, 0);
  bus.Subscribe<Ping>(
      killer, [&trace](Ping&) { trace.push_back("after"); }, 0);

  bus.Raise(Ping{});
  bus.Raise(Ping{});

  EXPECT_EQ(trace, (Trace{"killer", "after", "killer", "after"}));
  EXPECT_TRUE(logs.Entries().empty()) << "a handler of a destroyed owner is not called";
}

// A member handler dies with its object: it is skipped in the raise that destroys the
// object and never called again, also when the handler comes from a base that is no engine
// object (ASan reports a call on the destroyed object).
TEST_F(EventBusOwnerTest, AMemberHandlerWhoseObjectDiesDuringTheRaiseIsSkippedAndDropped) {
  EventBus bus;
  Trace trace;
  auto& own = Create("own").AddComponent<PingBehaviour>();
  own.trace = &trace;
  auto& inherited = Create("inherited").AddComponent<TracerBehaviour>();
  inherited.trace = &trace;
  inherited.name = "inherited";
  auto& survivor = Create("survivor").AddComponent<PingBehaviour>();
  survivor.trace = &trace;
  // Collected while the components are alive. After the first raise the references own and
  // inherited no longer name living objects and must not be used.
  std::vector<Engine::Object*> victims = {&own.GetSceneObject(), &inherited.GetSceneObject()};
  bus.Subscribe<Ping>(
      survivor,
      [&](Ping&) {
        trace.push_back("killer");
        for (Engine::Object* victim : victims) Engine::Object::DestroyNow(*victim);
        // Emptied so that the second raise, which runs this handler again, has nothing left to
        // destroy.
        victims.clear();
      },
      1);
  bus.Subscribe<&PingBehaviour::OnPing>(own, 0);
  bus.Subscribe<&PingTracer::OnPing>(inherited, 0);
  bus.Subscribe<&PingBehaviour::OnPing>(survivor, 0);

  bus.Raise(Ping{});
  bus.Raise(Ping{});

  // The survivor uses the same member function as the destroyed own, so only the handler of the
  // dead object may disappear, not the others of that function.
  EXPECT_EQ(trace, (Trace{"killer", "survivor", "killer", "survivor"}));
  EXPECT_TRUE(logs.Entries().empty()) << "a handler of a destroyed object is not called";
}

}  // namespace
}  // namespace Tavik::Events
