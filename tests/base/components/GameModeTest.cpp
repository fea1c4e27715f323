/*
 * Tests the listeners a game mode attaches to events and drops again when it exits, and the
 * AutoEventHandler records it compares to do so. The fixture enters ModeA before each test, so
 * going to ModeB makes A exit and detach. Counter stands in as the listener target and shows
 * whether an event still reaches it.
 */
#include "base/components/GameMode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/components/AutoEventHandler.h"
#include "tests/base/components/GameModeFixture.h"

namespace Tavik::Base::ModeTests {
namespace {

using Engine::Callback;
using Engine::Event;

// A listener target that counts its calls.
struct Counter {
  int hits = 0;
  void Hit() { ++hits; }
  void Other() {}
  // Builds a new callback each time; two of them are equal when they share target and method,
  // which the uniqueness tests rely on.
  Callback<> HitCallback() { return {this, &Counter::Hit}; }
  Callback<> OtherCallback() { return {this, &Counter::Other}; }
};

class GameModeTest : public GameModeFixture {
 protected:
  GameModeTest() : controller(BuildAB()), a(Mode<ModeA>("A")), b(Mode<ModeB>("B")) {
    controller.GoTo<ModeA>();
  }

  // Members are initialised in the order they are declared, so controller must stay above a and b:
  // BuildAB creates the objects that Mode looks up.
  GameModeController& controller;
  ModeA& a;
  ModeB& b;
  Event<> clicked;
  Event<> otherClicked;
  Counter counter;
  Counter otherCounter;
};

TEST_F(GameModeTest, LeavingAModeDetachesItsListenersOnly) {
  a.AddAutoEventListener(clicked, counter.HitCallback());
  // B is not the current mode yet. Its listener is attached at once and survives the switch, since
  // entering B detaches nothing.
  b.AddAutoEventListener(clicked, otherCounter.HitCallback());
  controller.GoTo<ModeB>();

  clicked.Invoke();
  EXPECT_EQ(counter.hits, 0);
  EXPECT_EQ(otherCounter.hits, 1);
}

TEST_F(GameModeTest, UniqueListenerIsAttachedOncePerEventUntilTheModeExits) {
  a.AddUniqueAutoEventListener(clicked, counter.HitCallback());
  a.AddUniqueAutoEventListener(clicked, counter.HitCallback());  // made anew: equal
  a.AddUniqueAutoEventListener(clicked, counter.OtherCallback());
  a.AddUniqueAutoEventListener(otherClicked, counter.HitCallback());
  // The repeated Hit is dropped while Other is kept, which makes two. The same Hit on another
  // event counts separately.
  EXPECT_EQ(clicked.ListenerCount(), 2u);
  EXPECT_EQ(otherClicked.ListenerCount(), 1u);

  controller.GoTo<ModeB>();
  controller.GoTo<ModeA>();
  // Exiting also forgot the record, otherwise this call would be taken for a duplicate and leave
  // the count at 0.
  a.AddUniqueAutoEventListener(clicked, counter.HitCallback());
  EXPECT_EQ(clicked.ListenerCount(), 1u);
  EXPECT_EQ(otherClicked.ListenerCount(), 0u);
}

TEST_F(GameModeTest, UniquenessIsJudgedOnlyAgainstTheModesOwnRecords) {
  clicked.AddListener(counter.HitCallback());
  a.AddUniqueAutoEventListener(clicked, counter.HitCallback());
  // The plain form does not look at its records.
  a.AddAutoEventListener(clicked, counter.HitCallback());

  clicked.Invoke();
  // One call comes from the direct listener, one from the unique form, which does not see the
  // direct one, and one from the plain form.
  EXPECT_EQ(counter.hits, 3);
}

TEST_F(GameModeTest, EventDestroyedBeforeTheModeExitsIsNotTouched) {
  // The optional lets the event end while the mode still holds a record of it.
  std::optional<Event<>> shortLived;
  shortLived.emplace();
  a.AddAutoEventListener(*shortLived, counter.HitCallback());
  a.AddAutoEventListener(clicked, counter.HitCallback());
  shortLived.reset();

  controller.GoTo<ModeB>();  // AddressSanitizer would report a touch of the dead event
  EXPECT_EQ(clicked.ListenerCount(), 0u);
}

TEST(AutoEventHandlerTest, EqualForTheSameEventAndAnEqualCallback) {
  Counter counter;
  Counter otherCounter;
  Event<> event;
  Event<> otherEvent;
  const AutoEventHandler record(event, counter.HitCallback());

  EXPECT_EQ(record, AutoEventHandler(event, counter.HitCallback()));
  EXPECT_NE(record, AutoEventHandler(event, counter.OtherCallback()));
  EXPECT_NE(record, AutoEventHandler(event, otherCounter.HitCallback()));
  EXPECT_NE(record, AutoEventHandler(otherEvent, counter.HitCallback()));
}

TEST(AutoEventHandlerTest, NewEventAtADestroyedOnesAddressIsAnotherEvent) {
  Counter counter;
  std::optional<Event<>> slot;
  slot.emplace();
  const AutoEventHandler old(*slot, counter.HitCallback());
  slot.reset();
  slot.emplace();  // same storage, so the same address
  const AutoEventHandler fresh(*slot, counter.HitCallback());

  // The record knows that its event is gone even though a new one lives at the same address, so
  // comparing addresses alone would wrongly make the two records equal.
  EXPECT_EQ(old.VortaEvent(), nullptr);
  EXPECT_EQ(fresh.VortaEvent(), &*slot);
  EXPECT_NE(old, fresh);
}

}  // namespace
}  // namespace Tavik::Base::ModeTests
