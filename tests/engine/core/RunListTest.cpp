/*
 * Puts a list through changes made while it is being walked: items that join, leave, throw or
 * start another walk from inside their own turn. Each test runs twice, once per list type, on a
 * fixture that has already added a, b, c and d in that order. The lambdas given to Run() record
 * the names they reach and alter the list on the way; Walk() then shows what a fresh pass finds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/RunList.h"

namespace {

struct Item {
  std::string name;
  int32_t place = -1;
};

struct ItemPlace {
  int32_t* operator()(Item& item) const { return &item.place; }
};

// Both kinds of list: items that keep their place, and items found by searching.
template <class List>
class RunListTest : public ::testing::Test {
 protected:
  RunListTest() {
    for (Item& item : items)
      list.Add(item);
  }
  std::vector<std::string> Walk() {
    std::vector<std::string> seen;
    list.Run([&](Item& item) { seen.push_back(item.name); });
    return seen;
  }
  // Declared before the list so that the items outlive it: members are destroyed in reverse order.
  Item items[4] = {{"a"}, {"b"}, {"c"}, {"d"}};
  List list;
};

using Lists = ::testing::Types<Engine::RunList<Item>, Engine::RunList<Item, ItemPlace>>;
class ListNames {
 public:
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, Engine::RunList<Item>> ? "Searched" : "Placed";
  }
};
TYPED_TEST_SUITE(RunListTest, Lists, ListNames);

TYPED_TEST(RunListTest, AWalkInsideAWalkSkipsWhatEitherRemovesAndRunsWhatJoinsNextTime) {
  Item late{"late"};
  std::vector<std::string> seen;
  this->list.Run([&](Item& outer) {
    seen.push_back(outer.name);
    // Only a's turn starts the inner walk; without this, d's turn would start another one.
    if (outer.name != "a") return;
    this->list.Run([&](Item& inner) {
      seen.push_back("inner " + inner.name);
      if (inner.name == "b") {
        this->list.Remove(this->items[2]);  // c: skipped by both walks
        this->list.Add(late);               // joins after both walks
      }
    });
    this->list.Remove(this->items[1]);  // b: already seen inside, skipped outside
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "inner a", "inner b", "inner d", "d"}));
  EXPECT_EQ(this->Walk(), (std::vector<std::string>{"a", "d", "late"}));
  // Four items, less b and c, plus late.
  EXPECT_EQ(this->list.Size(), 3u);
}

TYPED_TEST(RunListTest, AnItemThatThrowsIsLoggedAndTheWalkGoesOn) {
  Engine::LogCapture log;
  std::vector<std::string> seen;
  this->list.Run([&](Item& item) {
    // Throws before the push_back, so b leaves no trace in what was seen, while c and d still get
    // their turns.
    if (item.name == "b") throw std::runtime_error("b failed");
    seen.push_back(item.name);
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "b failed"));
}

TYPED_TEST(RunListTest, RemovingEveryItemOutsideAWalkEmptiesTheList) {
  for (Item& item : this->items)
    this->list.Remove(item);
  this->list.Remove(this->items[0]);  // not in it any more: nothing happens
  EXPECT_EQ(this->list.Size(), 0u);
  EXPECT_TRUE(this->Walk().empty());
  EXPECT_FALSE(this->list.Contains(this->items[0]));
}

TYPED_TEST(RunListTest, AWalkInsideTheOneAnItemJoinedInReachesItAndItMayLeaveBeforeItsTurn) {
  Item early{"early"}, late{"late"};
  std::vector<std::string> seen;
  this->list.Run([&](Item& outer) {
    seen.push_back(outer.name);
    if (outer.name == "a") {
      this->list.Add(early);
      this->list.Add(late);
      // Starts after early and late joined, so it reaches both. The outer walk began before they
      // did and passes them by, which is why neither appears without "inner".
      this->list.Run([&](Item& inner) { seen.push_back("inner " + inner.name); });
    }
    if (outer.name == "b") {
      // An item counts as contained from the moment it is added, even while the walk under way has
      // yet to finish.
      EXPECT_TRUE(this->list.Contains(late));
      this->list.Remove(late);  // has not had a turn of its own yet
    }
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "inner a", "inner b", "inner c", "inner d",
                                            "inner early", "inner late", "b", "c", "d"}));
  EXPECT_FALSE(this->list.Contains(late));
  EXPECT_EQ(this->Walk(), (std::vector<std::string>{"a", "b", "c", "d", "early"}));
  // What joined during a walk leaves like any other item once the walk is over.
  this->list.Remove(early);
  EXPECT_EQ(this->Walk(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

}  // namespace
