/*
 * Builds a knight from JSON and checks how its customer plays animations, picks a reaction to a
 * potion and runs that reaction to its end. Knight() must come first, since it sets the pointer
 * that Part() and Animator() look things up from. React() then starts the reaction in a routine on
 * a separate object, and the test either checks at once, for what must happen within the call, or
 * steps the world in frames of 0.05 s and compares the times noted. The last test is apart from
 * this and only loads order assets.
 */
#include "game/customers/Customer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/core/ClassName.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Time.h"
#include "engine/animation/AnimationController.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameTypes.h"
#include "game/brewing/MagicType.h"
#include "game/customers/CustomerReaction.h"
#include "game/customers/OrderDataText.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::SceneObject;

// Runs a customer's reaction as the level does, waiting for it in a routine of its own, and
// notes the game time and frame it began and ended in.
class ReactionWaiter : public Engine::Behaviour {
 public:
  // The routine runs up to its first real wait inside this call, so for a reaction that is over at
  // once Ended() is already true when Begin returns. Several tests depend on that and check
  // without stepping the world.
  void Begin(Customer& customer) { StartRoutine(Wait(customer)); }
  bool Ended() const { return endedFrame >= 0; }

  // Negative means not reached yet. Ended() goes by endedFrame, which is written last, so once it
  // is true all four values are set.
  double startedAt = -1, endedAt = -1;
  int64_t startedFrame = -1, endedFrame = -1;

 private:
  // The Ref is taken by value so that the routine keeps its own copy across the wait; a reference
  // parameter could outlive what it was bound to.
  Engine::Routine Wait(Engine::Ref<Customer> customer) {
    startedAt = Engine::Time::Now();
    startedFrame = Engine::Time::FrameCount();
    // Nothing below runs until the reaction's routine is over, and the start is noted above it, so
    // equal frames mean that the reaction took no frame at all.
    co_await StartRoutine(customer->ReactCo());
    endedAt = Engine::Time::Now();
    endedFrame = Engine::Time::FrameCount();
  }
};

// A reaction of its own that notes the frame its routine ends in.
class FrameNotingReaction : public CustomerReaction {
 public:
  Engine::Routine ReactCo() override {
    co_await Engine::WaitForSeconds(0.5);
    endedFrame = Engine::Time::FrameCount();
  }
  int64_t endedFrame = -1;
};

// A knight at the counter: the customer and its reaction on the root, the animated body with
// its renderer and hand, a hidden fire, a hidden frog, and two loose pieces, one hidden in
// content (Helmet) and one deeper down (Armour/Plate), both held by kinematic bodies 2 above
// the floor.
class CustomerTest : public Testing::TestWorld {
 protected:
  static constexpr float kFrame = 0.05f;

  // The types are registered before any JSON names them, and these assets exist before Knight()
  // refers to Character, Hop and AskForFire. Each transition leaves from any state, so one trigger
  // is enough to reach its state whatever played before.
  CustomerTest() {
    RegisterGameTypes();
    AssetFromJson(R"({"type": "AnimatorController", "name": "Character",
        "parameters": [{"name": "Order", "type": "Trigger"}, {"name": "Catch", "type": "Trigger"},
                       {"name": "Drink", "type": "Trigger"}, {"name": "React", "type": "Trigger"}],
        "states": [{"name": "Idle"}, {"name": "Ordering"}, {"name": "Catching"},
                   {"name": "Drinking"}, {"name": "Reacting"}],
        "transitions": [{"fromAnyState": true, "to": "Ordering", "trigger": "Order"},
                        {"fromAnyState": true, "to": "Catching", "trigger": "Catch"},
                        {"fromAnyState": true, "to": "Drinking", "trigger": "Drink"},
                        {"fromAnyState": true, "to": "Reacting", "trigger": "React"}]})");
    AssetFromJson(
        R"({"type": "AnimationClip", "name": "Hop", "tracks": [{"property": "LocalPosition",
        "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 1, 0]}]}]})");
    AssetFromJson(R"({"type": "OrderDataText", "name": "AskForFire", "ask": "Something hot!"})");
  }

  // The knight with `reactions` (component JSON) added to the root's components; `animated`
  // false leaves the body without its animation controller.
  Customer& Knight(const nlohmann::json& reactions, bool animated = true) {
    nlohmann::json body = nlohmann::json::array({{{"type", "MeshRenderer"}}});
    if (animated)
      body.push_back({{"type", "AnimationController"}, {"controller", {{"asset", "Character"}}}});
    // Helmet and Plate each get a copy of this list. Being kinematic, they stay where they are
    // until something releases them, which is what the frog test looks for.
    const nlohmann::json debris =
        nlohmann::json::array({{{"type", "RigidBody"}, {"isKinematic", true}},
                               {{"type", "SphereCollider"}, {"radius", 0.1}},
                               {{"type", "KnightDebris"}}});
    nlohmann::json components = nlohmann::json::parse(R"([{"type": "Customer",
        "order": {"asset": "AskForFire"}, "flaskInHandHat": {"object": "Knight/Body/Hand"}}])");
    // Index 0 is the Customer, the only entry so far; reactions are appended after it. Without an
    // animated body the field is left out, so the customer has no animator either.
    if (animated) components[0]["animator"] = {{"object", "Knight/Body"}};
    for (const nlohmann::json& reaction : reactions)
      components.push_back(reaction);
    const nlohmann::json tree = {
        {"name", "Knight"},
        {"components", components},
        {"children",
         {{{"name", "Body"}, {"components", body}, {"children", {{{"name", "Hand"}}}}},
          {{"name", "Fire"}, {"active", false}},
          {{"name", "Frog"},
           {"active", false},
           {"components", {{{"type", "TimelinePlayer"}, {"clip", {{"asset", "Hop"}}}}}}},
          {{"name", "Helmet"}, {"active", false}, {"position", {0, 2, 0}}, {"components", debris}},
          {{"name", "Armour"},
           {"children",
            {{{"name", "Plate"}, {"position", {0.5, 2, 0}}, {"components", debris}}}}}}}};
    // Remembers the latest knight only. A test that builds several destroys each one before the
    // next, so paths in content such as Knight/Fire have a single root to match.
    knight = &FromJson(tree.dump());
    return *knight->GetComponent<Customer>();
  }

  // The path starts below the root: "Body/Hand" here is "Knight/Body/Hand" in content.
  SceneObject& Part(const std::string& path) const {
    return knight->GetTransform().Find(path)->GetSceneObject();
  }
  Engine::AnimationController& Animator() const {
    return *Part("Body").GetComponent<Engine::AnimationController>();
  }

  // The waiter sits on an object of its own and not on the knight, so it doesn't share the
  // knight's components and can still be read if the knight is destroyed.
  ReactionWaiter& React(Customer& customer) {
    auto& waiter = Create("Level").AddComponent<ReactionWaiter>();
    waiter.Begin(customer);
    return waiter;
  }

  SceneObject* knight = nullptr;
};

const nlohmann::json kPoison = {{"type", "KnightPoisonReaction"}};
const nlohmann::json kFire = {{"type", "NastyFireReaction"},
                              {"fireFx", {{"object", "Knight/Fire"}}}};
const nlohmann::json kFrog = {{"type", "KnightPolyReaction"},
                              {"frog", {{"object", "Knight/Frog"}}},
                              {"hideOnReaction", {{{"object", "Knight/Body"}}}}};

TEST_F(CustomerTest, OrderCatchAndDrinkPlayTheirAnimations) {
  Customer& customer = Knight(nlohmann::json::array({kPoison}));
  struct Case {
    void (Customer::*call)();
    const char* state;
  };
  // The three calls follow each other on the same knight with one step between them, so each must
  // also take over from the animation before it.
  for (const Case& c : {Case{&Customer::Order, "Ordering"}, Case{&Customer::Catch, "Catching"},
                        Case{&Customer::Drink, "Drinking"}}) {
    (customer.*c.call)();
    Step();
    EXPECT_EQ(Animator().CurrentStateName(), c.state);
  }
  EXPECT_EQ(dynamic_cast<OrderDataText&>(*customer.GetOrder()).ask, "Something hot!");
  EXPECT_EQ(customer.FlaskInHandHat(), &Part("Body/Hand").GetTransform());
}

struct TimingCase {
  const char* name;
  // Null JSON stands for a knight with no reaction component.
  nlohmann::json reaction;
  double duration;  // seconds from the start to the end of the reaction
  double reactAt;   // when "React" plays; < 0 for never
  double fireAt;    // when the fire shows; < 0 for never
};

// GoogleTest finds this overload through the namespace of TimingCase and prints the short name in
// place of the whole struct.
void PrintTo(const TimingCase& c, std::ostream* os) {
  *os << c.name;
}

class ReactionTimingTest : public CustomerTest, public ::testing::WithParamInterface<TimingCase> {};

// Times are noted at the end of each 0.05 s frame; a time is reached in the first frame that
// ends at or after it.
TEST_P(ReactionTimingTest, EachReactionPlaysAtItsTimesAndEndsWhenItIsOver) {
  const TimingCase& c = GetParam();
  Customer& customer =
      Knight(c.reaction.is_null() ? nlohmann::json::array() : nlohmann::json::array({c.reaction}));
  ReactionWaiter& waiter = React(customer);
  // Both stay at -1 if the event doesn't happen. The table uses the same -1 for never, so the
  // comparisons below need no special case.
  double reactedAt = -1, fireAt = -1;
  // The limit of 5 s of game time keeps a reaction that never ends from hanging the test; the
  // assertion after the loop then fails. A reaction that is over at once skips the loop, leaving a
  // duration of 0.
  while (!waiter.Ended() && Engine::Time::Now() < 5) {
    Step(1, kFrame);
    const double elapsed = Engine::Time::Now() - waiter.startedAt;
    if (reactedAt < 0 && Animator().CurrentStateName() == "Reacting") reactedAt = elapsed;
    if (fireAt < 0 && Part("Fire").ActiveSelf()) fireAt = elapsed;
  }
  ASSERT_TRUE(waiter.Ended());
  // Half a frame is 0.025 s, enough for rounding but not for a neighbouring frame: with 2.0
  // expected, an end at 1.95 or 2.05 fails.
  EXPECT_NEAR(waiter.endedAt - waiter.startedAt, c.duration, kFrame / 2);
  EXPECT_NEAR(reactedAt, c.reactAt, kFrame / 2);
  EXPECT_NEAR(fireAt, c.fireAt, kFrame / 2);
  EXPECT_EQ(logs.Count(Engine::LogLevel::Exception) + logs.Count(Engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Reactions, ReactionTimingTest,
                         ::testing::Values(TimingCase{"Poison", kPoison, 2.0, 0.2, -1},
                                           TimingCase{"Fire", kFire, 1.8, 0.3, 0.3},
                                           TimingCase{"Frog", kFrog, 2.0, -1, -1},
                                           // Only the customer's own object is searched.
                                           TimingCase{"None", nullptr, 0, -1, -1}),
                         [](const ::testing::TestParamInfo<TimingCase>& info) {
                           // These become part of the test names, where GoogleTest allows only
                           // letters, digits and underscores.
                           return std::string(info.param.name);
                         });

// A customer with a reaction made for Fire, one for any potion and one for Frog: each potion
// gets the one made for its type, any other (or one without effect) the one made for none;
// without one for none, a potion of another type finds no reaction and the customer ends at once.
TEST_F(CustomerTest, APotionGetsTheReactionMadeForItsTypeElseTheOneMadeForNone) {
  for (const char* name : {"Fire", "Frog", "Glow"})
    AssetFromJson(std::string(R"({"type": "MagicType", "name": ")") + name + R"("})");
  // The reaction is taken by value, so adding the magic type leaves the shared kFire and kFrog
  // untouched for other tests.
  const auto typed = [](nlohmann::json reaction, const char* magic) {
    reaction["magic"] = {{"asset", magic}};
    return reaction;
  };
  struct Case {
    const char* potion;  // nullptr: a potion without effect
    const char* reaction;
  };
  for (const bool withDefault : {true, false}) {
    nlohmann::json reactions = nlohmann::json::array({typed(kFire, "Fire")});
    // The default goes between the two typed reactions, so neither taking the first one nor taking
    // the last one would pass every case.
    if (withDefault) reactions.push_back(kPoison);
    reactions.push_back(typed(kFrog, "Frog"));
    Customer& customer = Knight(reactions);
    for (const Case& c : {Case{"Fire", "NastyFireReaction"}, Case{"Frog", "KnightPolyReaction"},
                          Case{"Glow", withDefault ? "KnightPoisonReaction" : nullptr},
                          Case{nullptr, withDefault ? "KnightPoisonReaction" : nullptr}}) {
      MagicType* potion = c.potion ? dynamic_cast<MagicType*>(world.FindAsset(c.potion)) : nullptr;
      const CustomerReaction* chosen = customer.ReactionTo(potion);
      const std::string which = std::string(c.potion ? c.potion : "none") +
                                (withDefault ? " with" : " without") + " a default";
      if (!c.reaction) {
        EXPECT_EQ(chosen, nullptr) << which;
        ReactionWaiter& waiter = React(customer);
        EXPECT_TRUE(waiter.Ended()) << which;
        continue;
      }
      ASSERT_NE(chosen, nullptr) << which;
      // typeid on the dereferenced pointer gives the class of the actual object, not
      // CustomerReaction.
      EXPECT_EQ(Tavik::Base::ClassName(typeid(*chosen)), c.reaction) << which;
    }
    Engine::Object::DestroyNow(*knight);
  }
}

TEST_F(CustomerTest, AReactionOnAChildObjectIsNotFoundAndTheCustomerEndsAtOnce) {
  Customer& customer = Knight(nlohmann::json::array());
  Part("Body").AddComponent<FrameNotingReaction>();
  ReactionWaiter& waiter = React(customer);
  // No step has run since React(), so the end must have come within the call itself.
  EXPECT_TRUE(waiter.Ended());
  EXPECT_EQ(waiter.endedFrame, waiter.startedFrame);
}

TEST_F(CustomerTest, ARoutineWaitingOnTheReactionGoesOnInTheFrameTheReactionEnds) {
  Customer& customer = Knight(nlohmann::json::array());
  auto& reaction = knight->AddComponent<FrameNotingReaction>();
  ReactionWaiter& waiter = React(customer);
  // Forty frames make 2 s, well past the 0.5 s the reaction waits. A waiter that resumed a frame
  // late would still end, but with a higher frame number, and the comparison would show it.
  Step(40, kFrame);
  // Without this check two routines that never ended would both hold -1 and compare as equal.
  ASSERT_GE(reaction.endedFrame, 0);
  EXPECT_EQ(waiter.endedFrame, reaction.endedFrame);
}

TEST_F(CustomerTest, TheFrogChangesEverythingAtOnceAndTheLooseThingsFall) {
  struct Case {
    const char* name;
    bool flask;
    bool flaskHasBody;  // kinematic, as if it were held
  };
  const std::vector<Case> cases = {{"no flask in the hand", false, false},
                                   {"a flask in the hand", true, false},
                                   {"a flask with a body of its own", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Customer& customer = Knight(nlohmann::json::array({kFrog}));
    const std::vector<std::string> pieces = {"Helmet", "Armour/Plate"};
    // Plate is active in content, so finding it hidden shows that building the knight hides it;
    // Helmet was hidden from the start.
    for (const std::string& piece : pieces)
      EXPECT_FALSE(Part(piece).ActiveSelf()) << piece << " hidden when the knight wakes";
    SceneObject* flask = nullptr;
    if (c.flask) {
      flask = &FromJson(R"({"name": "Flask", "position": [0, 1.5, 0], "components": [
          {"type": "BoxCollider", "size": [0.2, 0.4, 0.2]}, {"type": "Flask"}]})");
      if (c.flaskHasBody) flask->AddComponent<Engine::RigidBody>().SetIsKinematic(true);
      // The flask has to be in the hand before React(), because the reaction's changes are checked
      // right after that call with no step between.
      flask->GetTransform().SetParent(customer.FlaskInHandHat());
    }

    React(customer);

    // Body stays active and only its renderer goes off. The hand, and with it the flask, hangs
    // below Body.
    EXPECT_TRUE(Part("Body").ActiveSelf());
    EXPECT_FALSE(Part("Body").GetComponent<Engine::MeshRenderer>()->Enabled());
    for (const std::string& piece : pieces) {
      EXPECT_TRUE(Part(piece).ActiveSelf()) << piece;
      EXPECT_FALSE(Part(piece).GetComponent<Engine::RigidBody>()->IsKinematic()) << piece;
    }
    EXPECT_TRUE(Part("Frog").GetComponent<Engine::TimelinePlayer>()->IsPlaying());
    if (flask) {
      // Exactly one body covers both flask cases: the flask without a body must gain one, and the
      // flask that has one must not get a second.
      ASSERT_EQ(flask->GetComponents<Engine::RigidBody>().size(), 1u);
      EXPECT_FALSE(flask->GetComponent<Engine::RigidBody>()->IsKinematic());
    }

    // Runs 1.25 s of game time. The pieces start at y = 2 and must end below 1, the flask starts
    // at 1.5 and must end below 0.5, so each has to drop more than a metre, which a body still
    // kinematic would not do.
    Step(25, kFrame);
    for (const std::string& piece : pieces)
      EXPECT_LT(Part(piece).GetTransform().Position().y, 1.0f) << piece << " fell";
    if (flask) {
      EXPECT_LT(flask->GetTransform().Position().y, 0.5f) << "the flask fell";
    }
    EXPECT_EQ(logs.Count(Engine::LogLevel::Exception), 0);
    Engine::Object::DestroyNow(*knight);
  }
}

TEST_F(CustomerTest, AReactionMadeWithoutWhatItNeedsEndsAtOnceWithAClearError) {
  struct Case {
    nlohmann::json reaction;
    bool animated;
    std::string error;
  };
  // The first two cases take the animation controller away from the body; the other two keep it
  // and leave out one field of the reaction, so each case lacks a single thing.
  const std::vector<Case> cases = {
      {kPoison, false,
       R"(KnightPoisonReaction on "Knight": no AnimationController on its object or its active descendants)"},
      {kFire, false,
       R"(NastyFireReaction on "Knight": no AnimationController on its object or its active descendants)"},
      {{{"type", "NastyFireReaction"}}, true, R"(NastyFireReaction on "Knight": no fireFx set)"},
      {{{"type", "KnightPolyReaction"}, {"hideOnReaction", {{{"object", "Knight/Body"}}}}},
       true,
       R"(KnightPolyReaction on "Knight": no frog set)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // Drops the messages of the case before, since the check below compares the whole list and
    // allows exactly one exception.
    logs.Clear();
    Customer& customer = Knight(nlohmann::json::array({c.reaction}), c.animated);

    const ReactionWaiter& waiter = React(customer);

    EXPECT_TRUE(waiter.Ended());
    // The failed reaction must still let go of the routine waiting on it, or the level would wait
    // forever.
    EXPECT_EQ(waiter.endedFrame, waiter.startedFrame) << "ends at once";
    EXPECT_EQ(logs.Messages(Engine::LogLevel::Exception), std::vector<std::string>{c.error});
    // The error has to come before any visible change, so the fire is still hidden and the body
    // still drawn.
    EXPECT_FALSE(Part("Fire").ActiveSelf());
    EXPECT_TRUE(Part("Body").GetComponent<Engine::MeshRenderer>()->Enabled()) << "nothing changed";
    Engine::Object::DestroyNow(*knight);
  }
}

TEST_F(CustomerTest, OnlyTheKindsOfOrderAreMadeInContent) {
  struct Case {
    const char* asset;
    std::vector<std::string> problems;
  };
  const std::vector<Case> cases = {
      {R"({"type": "OrderDataText", "name": "A", "ask": "Make me a frog"})", {}},
      {R"({"type": "OrderDataSymbols", "name": "B"})", {}},
      {R"({"type": "OrderData", "name": "C"})",
       {R"(order.json: /type: unknown asset class "OrderData")"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asset);
    Engine::ContentProblems problems;
    // Calls the loader directly so that its problems land in a list the test can compare. The file
    // name passed here is the one that opens the expected message.
    Engine::ContentLoader::LoadAsset(world, nlohmann::json::parse(c.asset), "order.json", problems);
    std::vector<std::string> lines;
    for (const Engine::ContentProblem& problem : problems)
      lines.push_back(problem.ToString());
    EXPECT_EQ(lines, c.problems);
  }
}

}  // namespace
