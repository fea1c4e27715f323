/*
 * Checks the pool that hands out slots under handles made of a slot number and a generation. A
 * slot is used again after Release(), or after Retire() followed by Recycle(), and the generation
 * keeps old handles from finding the new entry. Compile-time checks also make sure that the handle
 * types for objects, routines and tweens cannot be mixed up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/SlotPool.h"
#include "engine/tween/Tween.h"

namespace {

using Engine::ObjectHandle;
using Engine::RoutineHandle;
using Engine::TweenHandle;

// Needs no definition, since it serves only as a template argument.
struct Tag;
using Pool = Engine::SlotPool<std::string, Tag>;

// Handles of different kinds do not convert into each other, so none can be passed where
// another is wanted.
static_assert(!std::is_convertible_v<TweenHandle, RoutineHandle>);
static_assert(!std::is_convertible_v<RoutineHandle, TweenHandle>);
static_assert(!std::is_convertible_v<ObjectHandle, RoutineHandle>);
static_assert(!std::is_convertible_v<RoutineHandle, ObjectHandle>);
// True if the call would compile, implicit conversions included; nothing is executed.
template <class H>
concept StopsARoutine = requires(Engine::Behaviour& b, H h) {
  b.StopRoutine(h);
};
template <class A, class B>
concept Comparable = requires(A a, B b) {
  a == b;
};
static_assert(StopsARoutine<RoutineHandle>);
static_assert(!StopsARoutine<TweenHandle>);
static_assert(!StopsARoutine<ObjectHandle>);
static_assert(!Comparable<TweenHandle, RoutineHandle>);

TEST(SlotPoolTest, AReusedSlotIsNotFoundThroughTheHandlesOfItsEarlierEntries) {
  Pool pool;
  const Pool::Id first = pool.Acquire();
  pool[first.slot] = "first";
  ASSERT_TRUE(pool.Release(first));

  const Pool::Id second = pool.Acquire();
  pool[second.slot] = "second";
  EXPECT_EQ(second.slot, first.slot);
  // The slot number alone cannot tell the two entries apart, so the generation has to differ.
  EXPECT_NE(second.generation, first.generation);
  EXPECT_EQ(pool.Find(first), nullptr);
  ASSERT_NE(pool.Find(second), nullptr);
  EXPECT_EQ(*pool.Find(second), "second");
  EXPECT_FALSE(pool.Release(first));  // a stale handle frees nothing
  EXPECT_EQ(pool.LiveCount(), 1u);
}

TEST(SlotPoolTest, AnEmptyHandleFindsNothing) {
  Pool pool;
  pool.Acquire();
  EXPECT_EQ(pool.Find(Pool::Id{}), nullptr);
  // Only one slot exists at this point, so slot 7 also tests the lookup's bounds.
  EXPECT_EQ(pool.Find(Pool::Id{7, 1}), nullptr);  // a slot never made
}

TEST(SlotPoolTest, ARetiredEntryIsGoneAtOnceButItsSlotWaitsUntilRecycled) {
  Pool pool;
  const Pool::Id retired = pool.Acquire();
  pool[retired.slot] = "still readable";
  ASSERT_TRUE(pool.Retire(retired));
  EXPECT_EQ(pool.Find(retired), nullptr);
  EXPECT_EQ(pool.LiveCount(), 0u);

  const Pool::Id other = pool.Acquire();
  // After Release() the slot would be handed out again, as in the first test; a retired one is
  // held back so that its content stays intact.
  EXPECT_NE(other.slot, retired.slot);
  EXPECT_EQ(pool[retired.slot], "still readable");
  // Takes the bare slot number, as the handle no longer finds anything.
  pool.Recycle(retired.slot);
  EXPECT_EQ(pool.Acquire().slot, retired.slot);
}

TEST(SlotPoolTest, EntriesStayInPlaceWhileThePoolGrows) {
  Pool pool;
  const Pool::Id first = pool.Acquire();
  const std::string* where = pool.Find(first);
  std::vector<Pool::Id> more;
  for (int i = 0; i < 1000; ++i)
    more.push_back(pool.Acquire());
  // Pointers to entries stay valid through 1000 more acquisitions, which storage that moved its
  // entries to grow would break.
  EXPECT_EQ(pool.Find(first), where);
  for (const Pool::Id& id : more)
    EXPECT_NE(pool.Find(id), nullptr);
  EXPECT_EQ(pool.LiveCount(), 1001u);
}

}  // namespace
