/*
 * Checks how a Label deals a potion's effects out to its rows and how the rows' bars then grow.
 * The rows come from JSON, one stepped frame starts them up, and then ShowIndication gives each
 * row its type and FillToPotion sets the bars moving. FillToPotion works on the rows as the last
 * ShowIndication left them, so the tests call the two in that order. What a row shows is read back
 * from the row's own objects, not from the label.
 */
#include "game/label/Label.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/flow/Main.h"
#include "tests/game/label/LabelWorld.h"

namespace {

using Effects = std::vector<std::pair<std::string, int>>;

// What a row should show: a type ("" for an empty row) and its two bars.
struct Shown {
  std::string magic;
  // Fill amounts from 0 to 1, a strength over 100 and capped: 40 is 0.4, 150 is 1.
  float actual = 0, indication = 0;
};

// A label of three rows placed at local heights 10 (Low), 30 (Top) and 20 (Middle), inside a
// holder object; they stand in the order Top, Middle, Low.
class LabelTest : public Testing::LabelWorld {
 protected:
  // The children are listed Low, Top, Middle, so hierarchy order differs from height order and a
  // label that skipped the sorting would fail. Each path given to RowJson starts at Holder because
  // the row's part references are spelled from the top of the tree.
  LabelTest() {
    const nlohmann::json tree = {
        {"name", "Holder"},
        {"children",
         {{{"name", "Label"},
           {"components", {{{"type", "Label"}}}},
           {"children",
            {RowJson("Holder/Label/Low", 10), RowJson("Holder/Label/Top", 30),
             RowJson("Holder/Label/Middle", 20)}}}}}};
    holder = &FromJson(tree.dump());
    label = holder->GetComponentInChildren<Label>();
    Step();  // the rows' and the label's first frames
  }

  // The name must be Top, Middle or Low, since the result of Find is used unchecked.
  Engine::SceneObject& Row(const std::string& name) const {
    return holder->GetTransform().Find("Label/" + name)->GetSceneObject();
  }
  Testing::RowView View(const std::string& name) const { return Testing::RowView(Row(name)); }

  // Takes one entry per row, highest row first; fewer than three would read past the end.
  void ExpectRows(const std::vector<Shown>& expected) {
    const std::vector<std::string> order = {"Top", "Middle", "Low"};
    for (size_t i = 0; i < order.size(); ++i) {
      SCOPED_TRACE("row " + std::to_string(i));
      ExpectRow(View(order[i]), expected[i]);
    }
  }
  // The bars are compared after the branch, so an empty Shown also demands that both stand at 0.
  // The marker is checked only on empty rows.
  void ExpectRow(const Testing::RowView& row, const Shown& expected) {
    if (expected.magic.empty()) {
      EXPECT_FALSE(row.content.Magic());
      EXPECT_EQ(row.title.Text(), "");
      EXPECT_EQ(row.icon.Sprite(), Sprite("Empty"));
      EXPECT_FALSE(row.marker.ActiveSelf());
    } else {
      MagicType& magic = Magic(expected.magic);
      EXPECT_EQ(row.content.Magic().Get(), &magic);
      EXPECT_EQ(row.title.Text(), expected.magic + " title");
      EXPECT_EQ(row.icon.Sprite(), Sprite(expected.magic + "Icon"));
      EXPECT_EQ(row.actual.GetColor(), magic.Color());
      EXPECT_EQ(row.indication.GetColor(), magic.ColorIndication());
    }
    EXPECT_NEAR(row.actual.FillAmount(), expected.actual, 1e-6f);
    EXPECT_NEAR(row.indication.FillAmount(), expected.indication, 1e-6f);
  }

  Engine::SceneObject* holder = nullptr;
  Label* label = nullptr;
};

// RowJson gives each title the text "unset", so the blank titles expected here prove that start-up
// emptied the rows.
TEST_F(LabelTest, RowsStartEmptyWithTheirMarkersHidden) {
  ExpectRows({{}, {}, {}});
}

// An indication is the sum the type would reach, not the ingredient's share: with Y at 20 in the
// potion and 10 in the ingredient, the Y row shows 0.2 and 0.3. A type the ingredient lacks gets
// an indication of 0, not its present strength.
TEST_F(LabelTest, ShowingAnIndicationFillsTheRowsInPotionThenIngredientOrder) {
  struct Case {
    const char* name;
    Effects potion, ingredient;  // no ingredient when empty
    std::vector<Shown> rows;
  };
  // One label throughout: each case starts from what the one before showed.
  const std::vector<Case> cases = {
      {"an empty potion and an ingredient",
       {},
       {{"X", 30}, {"Y", 10}},
       {{"X", 0, 0.3f}, {"Y", 0, 0.1f}, {}}},
      {"the ingredient's new types after the potion's",
       {{"X", 40}, {"Y", 20}},
       {{"Y", 10}, {"Z", 50}},
       {{"X", 0.4f, 0}, {"Y", 0.2f, 0.3f}, {"Z", 0, 0.5f}}},
      {"no ingredient: the rows left over are emptied",
       {{"X", 40}, {"Y", 20}},
       {},
       {{"X", 0.4f, 0}, {"Y", 0.2f, 0}, {}}},
      {"more types than rows: the last is not shown",
       {{"X", 40}, {"Y", 20}},
       {{"W", 10}, {"Z", 5}},
       {{"X", 0.4f, 0}, {"Y", 0.2f, 0}, {"W", 0, 0.1f}}},
      {"strengths above 100 show full bars",
       {{"X", 150}},
       {{"X", 10}, {"Y", 300}},
       {{"X", 1, 1}, {"Y", 0, 1}, {}}},
      {"an ingredient with none of a type shows no indication for it",
       {{"Z", 70}},
       {{"W", 20}},
       {{"Z", 0.7f, 0}, {"W", 0, 0.2f}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PotionData potion = Potion(c.potion);
    // An empty list means that no ingredient is passed, not one without effects.
    const Engine::Ref<Ingredient> ingredient =
        c.ingredient.empty() ? nullptr : &IngredientWith(c.ingredient);
    label->ShowIndication(potion, ingredient);
    ExpectRows(c.rows);
  }
}

// Heights 7, 5 and 5 give the order C, A, B. Hidden is the highest at 50, so if it were gathered
// it would take W and push the others down one row.
TEST_F(LabelTest, RowsOfEqualHeightKeepHierarchyOrderAndInactiveOnesAreLeftOut) {
  const nlohmann::json tree = {{"name", "Other"},
                               {"components", {{{"type", "Label"}}}},
                               {"children",
                                {RowJson("Other/A", 5), RowJson("Other/Hidden", 50, false),
                                 RowJson("Other/B", 5), RowJson("Other/C", 7)}}};
  Engine::SceneObject& other = FromJson(tree.dump());
  Step();
  other.GetComponent<Label>()->ShowIndication(Potion({{"W", 1}, {"X", 2}, {"Y", 3}, {"Z", 4}}),
                                              nullptr);
  const auto magicOf = [&other](const std::string& row) {
    return other.GetTransform().Find(row)->GetSceneObject().GetComponent<LabelContent>()->Magic();
  };
  EXPECT_EQ(magicOf("C").Get(), &Magic("W"));
  EXPECT_EQ(magicOf("A").Get(), &Magic("X"));
  EXPECT_EQ(magicOf("B").Get(), &Magic("Y"));
  EXPECT_FALSE(magicOf("Hidden")) << "never gathered";
}

TEST_F(LabelTest, FillingGrowsTheRowsOfThePotionAndMarksOnlyTheActiveEffect) {
  // W is shown from the ingredient, but the potion has none of it.
  label->ShowIndication(Potion({{"X", 40}, {"Z", 50}}), &IngredientWith({{"W", 10}}));
  // Switched on by hand, so that the last check can tell a marker left alone from one that was
  // turned off.
  Row("Low").GetTransform().Find("Marker")->GetSceneObject().SetActive(true);

  label->FillToPotion(Potion({{"X", 40}, {"Z", 50}}));

  // No frame has been stepped since FillToPotion, so the call itself starts the filling.
  EXPECT_TRUE(View("Top").content.IsFilling());
  EXPECT_TRUE(View("Middle").content.IsFilling());
  EXPECT_FALSE(View("Top").marker.ActiveSelf());
  EXPECT_TRUE(View("Middle").marker.ActiveSelf()) << "Z is the strongest";
  EXPECT_FALSE(View("Low").content.IsFilling()) << "strength 0 is left alone";
  EXPECT_TRUE(View("Low").marker.ActiveSelf()) << "its marker too";
}

TEST_F(LabelTest, ABarGrowsAtTheFillSpeedAndStopsExactlyOnItsTarget) {
  label->ShowIndication(Potion({{"X", 30}}), nullptr);
  label->FillToPotion(Potion({{"X", 80}}));
  // Bound to the Image itself, as RowView holds references, so it outlives the temporary view and
  // follows the bar.
  const Engine::Image& bar = View("Top").actual;

  int frames = 0;
  float before = bar.FillAmount();
  // The cap of 20 frames makes a bar that never arrives fail the test instead of hanging it.
  while (label->IsFilling() && frames < 20) {
    Step(1, 0.1f);
    ++frames;
    // At 0.5 per second a frame of 0.1 s adds 0.05, so 0.3 to 0.8 takes ten frames. The frame that
    // lands on the target may add less and is not measured.
    if (bar.FillAmount() < 0.8f) {
      EXPECT_NEAR(bar.FillAmount() - before, 0.05f, 1e-5f);
    }
    before = bar.FillAmount();
  }
  EXPECT_EQ(bar.FillAmount(), 0.8f);
  EXPECT_GE(frames, 10);
  EXPECT_LE(frames, 11);  // the sum of ten steps may fall just short of the target
  // Further frames must not carry the bar past its target.
  Step(3, 0.1f);
  EXPECT_EQ(bar.FillAmount(), 0.8f);

  // A target below the bar is reached in one frame.
  label->FillToPotion(Potion({{"X", 20}}));
  EXPECT_TRUE(label->IsFilling());
  Step(1, 0.1f);
  EXPECT_EQ(bar.FillAmount(), 0.2f);
  EXPECT_FALSE(label->IsFilling());
}

TEST_F(LabelTest, IsFillingReadsEachRowsOwnActiveFlag) {
  label->ShowIndication(Potion({{"X", 30}}), nullptr);
  label->FillToPotion(Potion({{"X", 80}}));

  holder->SetActive(false);
  EXPECT_TRUE(label->IsFilling()) << "the row's own flag is still set";
  holder->SetActive(true);
  // Top is the only row filling, since the potion holds X alone, so its flag decides the label's
  // answer.
  Row("Top").SetActive(false);
  EXPECT_FALSE(label->IsFilling());
}

TEST_F(LabelTest, ARowWithoutMainToReadTheSettingsFromSaysSo) {
  // Main has to go before the row is made, so that the row finds none in its first frame.
  Engine::Object::DestroyNow(world.FindAll<Main>().at(0)->GetSceneObject());
  // A path without a slash is its own last name: rfind gives npos, and adding 1 wraps to 0.
  FromJson(RowJson("Lone", 0).dump());
  Step();
  EXPECT_TRUE(logs.Contains(Engine::LogLevel::Exception,
                            R"(LabelContent on "Lone": no Main to read the label settings from)"));
}

}  // namespace
