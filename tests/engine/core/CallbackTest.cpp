/*
 * Tests Callback, a value that pairs a target with an operation and can be compared, copied and
 * called. Counter and the free functions show this without an engine object. The fixture tests use
 * Listener components, because a callback to an engine object must also notice that its target has
 * been destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/NullReferenceError.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Callback;

// A plain target, not an engine object.
class Counter {
 public:
  // Shares its signature with Subtract, so callbacks to the two differ in the operation alone.
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }
  int total = 0;
};

// Keeps its value between tests, so a test sets it to 0 before counting.
int freeTotal = 0;
void AddToFree(int amount) {
  freeTotal += amount;
}
void SubtractFromFree(int amount) {
  freeTotal -= amount;
}

// An engine object as target.
class Listener : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  void Hear(int amount) { heard += amount; }
  int heard = 0;
};

struct EqualityCase {
  const char* description;
  Callback<int> a, b;
  bool equal;
};

TEST(CallbackTest, CallbacksAreEqualWhenTheyNameTheSameTargetAndOperation) {
  Counter first, second;
  const std::vector<EqualityCase> cases = {
      {"same target and operation, made anew",
       {&first, &Counter::Add},
       {&first, &Counter::Add},
       true},
      {"another target", {&first, &Counter::Add}, {&second, &Counter::Add}, false},
      {"another operation", {&first, &Counter::Add}, {&first, &Counter::Subtract}, false},
      {"the same free function", Callback<int>(&AddToFree), Callback<int>(&AddToFree), true},
      {"another free function", Callback<int>(&AddToFree), Callback<int>(&SubtractFromFree), false},
      {"a free function and a member", Callback<int>(&AddToFree), {&first, &Counter::Add}, false},
      {"two empty callbacks", {}, {}, true},
      {"empty and set", {}, {&first, &Counter::Add}, false},
  };
  for (const EqualityCase& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(c.a == c.b, c.equal);
    // Compared both ways round, so that equality cannot depend on which side is the empty or the
    // free-function one.
    EXPECT_EQ(c.b == c.a, c.equal);
  }
}

TEST(CallbackTest, CallingRunsTheOperationOnTheTarget) {
  Counter counter;
  const Callback<int> add(&counter, &Counter::Add), subtract(&counter, &Counter::Subtract);
  const Callback<int> addToFree(&AddToFree);
  add(5);
  subtract(2);
  freeTotal = 0;
  addToFree(4);
  EXPECT_EQ(counter.total, 3);
  EXPECT_EQ(freeTotal, 4);
  // An empty callback throws when called; it does not pass silently.
  EXPECT_THROW(Callback<int>()(1), Engine::NullReferenceError);
}

class CallbackObjectTest : public Testing::TestWorld {};

TEST_F(CallbackObjectTest, CallingACallbackWhoseObjectWasDestroyedThrowsNullReferenceError) {
  Listener& listener = Create("listener").AddComponent<Listener>();
  const Callback<int> hear(&listener, &Listener::Hear);
  hear(2);
  EXPECT_EQ(listener.heard, 2);

  // Destroying the object takes its component along, so the reference `listener` must not be used
  // from here on. The callback may still be called, as it checks its target.
  Engine::Object::DestroyNow(listener.GetSceneObject());
  // Even when a new object takes the freed memory and slot, the callback stays dead.
  Create("newcomer").AddComponent<Listener>();
  EXPECT_THROW(hear(1), Engine::NullReferenceError);
}

TEST_F(CallbackObjectTest, ABoundLambdaIsEqualOnlyToItsCopiesAndDiesWithItsOwner) {
  Listener& owner = Create("owner").AddComponent<Listener>();
  int heard = 0;
  auto hear = [&heard](int amount) { heard += amount; };
  // The owner gives the callback its lifetime; the lambda itself never touches it.
  const Callback<int> bound = Callback<int>::Bound(owner, hear);
  const Callback<int> copy = bound;
  EXPECT_TRUE(copy == bound);
  // Member callbacks made anew are equal, but a lambda has no such identity. Whoever wants to
  // remove one later must keep this callback or a copy of it.
  EXPECT_FALSE(Callback<int>::Bound(owner, hear) == bound) << "made anew, it is another listener";
  copy(3);
  EXPECT_EQ(heard, 3);

  Engine::Object::DestroyNow(owner.GetSceneObject());
  EXPECT_FALSE(bound.IsTargetAlive());
  EXPECT_THROW(bound(1), Engine::NullReferenceError);
  // Still 3: the call threw before the lambda ran, although `heard` itself is alive.
  EXPECT_EQ(heard, 3);
}

}  // namespace
