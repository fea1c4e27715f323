/*
 * Plays two customers of one shipped day through the pointer and, after each step, compares the
 * whole list of watched screen parts with the ones that step should show. Visibility is read as
 * one entry per part, so a part left over from an earlier step fails the comparison just as a
 * missing one does. Texts and the label's texture are read separately, for what visibility alone
 * can't tell.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "tests/game/flow/ShippedShop.h"

// Which parts of the shipped screens show at each step of a customer: each says what the
// player can do now, and nothing is left over from a step before.

namespace {

// The parts looked at, by their path below the screens' root.
const std::vector<std::string> kParts = {
    "CustomerOverlay/TakeOrder", "OrderOverlay/Text",     "OrderOverlay/Symbols",
    "OrderOverlay/Text/Down",    "OrderOverlay/Text/Up",  "PickFlaskOverlay/Hint",
    "PickFlaskOverlay/Order",    "MixPotionOverlay/Hint", "MixPotionOverlay/Mix",
    "MixPotionOverlay/Order",
};

class ShippedScreensByPhase : public Testing::ShippedShop {
 protected:
  bool Visible(const std::string& path) const {
    // A path that isn't found counts as hidden, and so does a part that is itself active below an
    // inactive parent.
    const Engine::Transform* found = ui->GetTransform().Find(path);
    return found && found->GetSceneObject().ActiveInHierarchy();
  }
  // What shows now of kParts, "-" for each part hidden.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const std::string& part : kParts)
      shown.push_back(Visible(part) ? part : "-");
    return shown;
  }
  // Gives the expected list the same length and order as Shown(), so callers may name parts in any
  // order. Names must match kParts exactly, as others are dropped here.
  static std::vector<std::string> Only(const std::vector<std::string>& visible) {
    std::vector<std::string> shown;
    for (const std::string& part : kParts) {
      bool listed = false;
      for (const std::string& v : visible)
        listed = listed || v == part;
      shown.push_back(listed ? part : "-");
    }
    return shown;
  }
  void Expect(const std::string& step, const std::vector<std::string>& visible) {
    EXPECT_EQ(Shown(), Only(visible)) << step;
  }
  // The path must lead to a TextField, as nothing is checked for null. Visibility doesn't matter.
  std::string Words(const std::string& path) const {
    return ui->GetTransform()
        .Find(path)
        ->GetSceneObject()
        .GetComponent<Engine::TextField>()
        ->Text();
  }
  const Engine::Texture2D* LabelPicture() const {
    return Part("Label/Picture")
        .GetComponent<Engine::SkinnedMeshRenderer>()
        ->MaterialForDrawing()
        ->GetTexture("_MainTex");
  }
  // Moves `herb` past each herb used. With a flask of size 2, Ingredient0 is dropped in and the
  // screens checked; Ingredient1 then fills the flask and the method returns, leaving the changed
  // screens to the caller.
  void FillFlask(int& herb) {
    const int32_t size = CurrentLevel().CurrentFlask()->Size();
    for (int32_t n = 0; n < size; ++n) {
      const std::string name = "Ingredient" + std::to_string(herb++);
      if (n + 1 == size) {
        HoldOverCauldron(name);
        // Here n herbs are already in, so LetGo waits for the count to pass n.
        LetGo(name, static_cast<size_t>(n));
        return;
      }
      DropIn(name);
      Expect("mixing, " + std::to_string(n + 1) + " in",
             {"OrderOverlay/Text", "OrderOverlay/Text/Up", "MixPotionOverlay/Hint",
              "MixPotionOverlay/Order"});
    }
  }
};

TEST_F(ShippedScreensByPhase, EachStepOfTwoCustomersShowsWhatCanBeDoneAndNothingStale) {
  // The first day whose first customer orders in words and whose second orders in pictures.
  OpenLevel(6);
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  Expect("ordering", {"CustomerOverlay/TakeOrder", "OrderOverlay/Text", "OrderOverlay/Text/Down"});
  // Taken before anything is brewed, as the reference for both later comparisons.
  const Engine::Texture2D* blank = LabelPicture();

  TakeOrder();
  Expect("picking a flask", {"PickFlaskOverlay/Hint", "PickFlaskOverlay/Order"});
  // The order's own text is hidden by now but can still be read.
  EXPECT_EQ(Words("PickFlaskOverlay/Order/Words"), Words("OrderOverlay/Text/Ask"))
      << "the copy says the order's words";

  PickFlask("Flask0");
  Expect("mixing", {"OrderOverlay/Text", "OrderOverlay/Text/Up", "MixPotionOverlay/Hint",
                    "MixPotionOverlay/Order"});
  EXPECT_EQ(Words("MixPotionOverlay/Order/Words"), "Lightness") << "the badge names the wanted type";
  int herb = 0;
  FillFlask(herb);
  // Between the last herb and AllIngredientsAdded neither the hint nor the mix button shows.
  Expect("the flask is full",
         {"OrderOverlay/Text", "OrderOverlay/Text/Up", "MixPotionOverlay/Order"});
  ASSERT_TRUE(StepUntilPhase(GameState::AllIngredientsAdded));
  Expect("ready to mix", {"OrderOverlay/Text", "OrderOverlay/Text/Up", "MixPotionOverlay/Mix",
                          "MixPotionOverlay/Order"});
  Mix();
  // An empty list requires every watched part to be hidden.
  Expect("mixed", {});
  EXPECT_NE(LabelPicture(), blank) << "the label shows the potion's picture";

  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  Expect("the next customer orders in pictures",
         {"CustomerOverlay/TakeOrder", "OrderOverlay/Symbols"});
  TakeOrder();
  Expect("picking a flask for an order in pictures",
         {"PickFlaskOverlay/Hint", "PickFlaskOverlay/Order"});
  // Words and Icon aren't in kParts, so they need checks of their own.
  EXPECT_FALSE(Visible("PickFlaskOverlay/Order/Words")) << "an order in pictures has no words";
  EXPECT_TRUE(Visible("PickFlaskOverlay/Order/Icon"));
  PickFlask("Flask1");
  EXPECT_EQ(LabelPicture(), blank) << "the empty label shows the last potion's picture";
}

}  // namespace
