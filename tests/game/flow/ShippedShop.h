#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/brewing/Flask.h"
#include "game/brewing/Ingredient.h"
#include "game/customers/Customer.h"
#include "tests/game/flow/ShopWorld.h"

namespace Testing {

// The game as shipped (the content folder, whose main scene brings its own camera), played
// through the pointer alone.
class ShippedShop : public ShopWorld {
 protected:
  // Played at 20 frames a second: the shipped shop is big enough for frames to cost.
  ShippedShop() : ShopWorld("content") { frameStep = 0.05f; }

  // Opens the main scene on this saved level; herbs are let go at the cauldron's drop point.
  void OpenLevel(int level) {
    Open(level);
    aboveCauldron = Part("Cauldron").GetTransform().Position();
  }

  // Serves each customer from the `first` on with the flask of its number and as many of the
  // herbs from `herb` on as it takes, passing over those already in a potion.
  void ServeEveryone(size_t first = 0, int herb = 0) {
    const size_t customers = CurrentLevel().GetComponentsInChildren<Customer>(true).size();
    for (size_t i = first; i < customers; ++i) {
      ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20)) << "customer " << i;
      TakeOrder();
      const std::string flask = "Flask" + std::to_string(i);
      const int32_t size = Part(flask).GetComponent<Flask>()->Size();
      PickFlask(flask);
      for (int32_t n = 0; n < size; ++n) {
        std::string name = "Ingredient" + std::to_string(herb++);
        while (Part(name).GetComponent<Ingredient>()->InPotion())
          name = "Ingredient" + std::to_string(herb++);
        HoldOverCauldron(name);
        ASSERT_EQ(CurrentLevel().IngredientsAdded().size(), static_cast<size_t>(n))
            << name << " went in while it was still held";
        LetGo(name, n);
      }
      EXPECT_EQ(CurrentLevel().IngredientsAdded().size(), static_cast<size_t>(size));
      Mix();
      ASSERT_TRUE(StepUntil([&] { return Phase().Value() != GameState::AllIngredientsAdded; }, 20,
                            frameStep));
    }
  }

  static std::vector<std::string> TemplateNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(SourcePath("content/templates/" + folder)))
      names.push_back(entry.path().stem().string());
    return names;
  }
};

}  // namespace Testing
