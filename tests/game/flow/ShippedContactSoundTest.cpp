#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/physics/ContactSound.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/brewing/Ingredient.h"
#include "game/brewing/IngredientEffect.h"
#include "game/brewing/MagicType.h"
#include "tests/game/flow/ShippedShop.h"

// The shipped shop's contact sounds: the frog knight's armour thuds where it lands, a herb set
// down on the counter ticks.

namespace {

// Notes the contacts its object hears, as its contact sound does.
class HeardContacts : public Engine::Behaviour {
 public:
  struct Report {
    std::string other;
    float speed;
  };
  std::vector<Report> reports;

 protected:
  void OnContactEntered(const Engine::Contact& contact) override {
    reports.push_back({contact.other.Name(), contact.speed});
  }
};

class ShippedContactSound : public Testing::ShippedShop {
 protected:
  // Listens on the object, which must thud or tick with this clip.
  HeardContacts& Listen(Engine::SceneObject& object, const std::string& clip) {
    EXPECT_NE(object.GetComponent<Tavik::Base::ContactSound>(), nullptr) << object.Name();
    const Engine::SoundClip* bound = object.GetComponent<Engine::SoundPlayer>()->Clip();
    EXPECT_EQ(bound ? bound->Name() : "", clip) << object.Name();
    return object.AddComponent<HeardContacts>();
  }
  // Steps frames, noting the last in which a report came.
  void StepNoting(const std::vector<HeardContacts*>& listeners, int frames) {
    auto heard = [&] {
      size_t count = 0;
      for (const HeardContacts* listener : listeners)
        count += listener->reports.size();
      return count;
    };
    for (int i = 0; i < frames; ++i) {
      const size_t before = heard();
      Step(1, frameStep);
      if (heard() > before) lastReportFrame = i;
    }
  }
  // The object's contact sound played for its last report: its player was set to the volume
  // of that speed.
  static void ExpectSounded(const HeardContacts& heard) {
    const auto& sound = *heard.GetComponent<Tavik::Base::ContactSound>();
    const float volume = heard.GetComponent<Engine::SoundPlayer>()->Volume();
    EXPECT_GT(volume, 0) << heard.Name();
    EXPECT_EQ(volume, sound.VolumeAt(heard.reports.back().speed)) << heard.Name();
  }

  // The herbs of the level whose strongest magic is `magic`, by name, in shelf order.
  std::vector<std::string> HerbsOf(const std::string& magic) const {
    std::vector<std::string> found;
    for (const Ingredient* herb : CurrentLevel().GetComponentsInChildren<Ingredient>(true)) {
      const IngredientEffect* strongest = nullptr;
      for (const Engine::Ref<IngredientEffect>& effect : herb->Effects()) {
        if (!strongest || effect->strength > strongest->strength) strongest = effect.Get();
      }
      if (strongest && strongest->magic && strongest->magic->Name() == magic)
        found.push_back(herb->GetSceneObject().Name());
    }
    return found;
  }

  int lastReportFrame = -1;
};

// A piece that falls on another knocks it too: the plume lands on the helmet and rolls off.
TEST_F(ShippedContactSound, EachPieceOfTheFrogKnightsArmourThudsOnceOnTheFloorAndNotAsItLies) {
  OpenLevel(3);  // the frog knight comes first
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  std::vector<HeardContacts*> pieces;
  for (const char* piece : {"Helmet", "Shield", "Sword", "Plume"})
    pieces.push_back(&Listen(Part(std::string("Customer0/Debris/") + piece), "DebrisThudSound"));
  const std::vector<std::string> frogHerbs = HerbsOf("Frog");
  ASSERT_GE(frogHerbs.size(), 2u);
  TakeOrder();
  PickFlask("Flask0");  // two herbs of Frog turn him into a frog, and his armour falls
  DropIn(frogHerbs[0]);
  DropIn(frogHerbs[1]);
  Mix();

  StepNoting(pieces, 300);  // the drink, the reaction, the fall and seconds at rest

  for (const HeardContacts* piece : pieces) {
    const std::string name = piece->GetSceneObject().Name();
    int floors = 0;
    for (const HeardContacts::Report& report : piece->reports) {
      if (report.other == "Floor") {
        ++floors;
        EXPECT_GT(report.speed, 2.0f) << name;
      } else {
        EXPECT_TRUE(report.other == "Helmet" || report.other == "Plume") << name << report.other;
      }
    }
    EXPECT_EQ(floors, 1) << name;
    if (!piece->reports.empty()) ExpectSounded(*piece);
  }
  EXPECT_LT(lastReportFrame, 300 - 60) << "a knock while the pieces lay";
}

TEST_F(ShippedContactSound, AHerbSetDownOnTheCounterTicksOnce) {
  OpenLevel(1);
  HeardContacts& herb = Listen(Part("Ingredient0"), "HerbTickSound");
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  TakeOrder();
  PickFlask("Flask0");

  // Picked up and let go over the counter's right half, away from the cauldron.
  Press(PixelsAt(herb.GetTransform().Position()));
  const Engine::Vector3 counter(1.6f, 1.25f, 2.2f);
  PointAt(PixelsAt(counter));
  Step(5, frameStep);
  Release(PixelsAt(counter));
  StepNoting({&herb}, 60);

  ASSERT_EQ(herb.reports.size(), 1u);
  EXPECT_EQ(herb.reports[0].other, "TopRight");
  EXPECT_GT(herb.reports[0].speed, 1.0f);
  ExpectSounded(herb);
}

}  // namespace
