/*
 * Tests that game classes and enumerations become usable from content: under which name they are
 * found, what they take over from their bases, and whether JSON can build and bind them. Each test
 * registers the Shop classes it needs with RegisterClass, which returns the class's TypeInfo;
 * TypeRegistry::Instance() then finds the same entry by C++ type or by content name. FromJson and
 * AddComponent exercise what was registered on real objects. The shared content types are
 * registered by the fixture before each test body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/content/ContentName.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/TestWorld.h"

namespace Shop {

// A game behaviour as game code writes one: fields, a reference, an event and an operation
// content binds, registered by one line and nothing else.
class Shelf : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // The strings are the keys content uses, so changing one breaks JSON that names it, such as
  // "slots" or the call "Shelf.Stock" in the first test. Renaming a C++ member alone leaves
  // content as it was.
  static void Reflect(Engine::ClassBuilder<Shelf>& c) {
    c.Field("slots", &Shelf::slots)
        .Field("neighbour", &Shelf::neighbour)
        .Field("onStocked", &Shelf::onStocked)
        .Method("Stock", &Shelf::Stock);
  }

  int slots = 0;
  Engine::Ref<Shelf> neighbour;
  Engine::Event<int> onStocked;
  // Left out of Reflect, so it is no content field and is missing from the field list checked
  // below.
  std::vector<int> stocked;
  void Stock(int count) { stocked.push_back(count); }
};

// Adds a field to its base and requires a component of its own.
class CornerShelf : public Shelf {
 public:
  using Super = Shelf;
  // Names just what this class adds. The fields and the operation of Shelf arrive through Super.
  static void Reflect(Engine::ClassBuilder<CornerShelf>& c) {
    c.Field("angle", &CornerShelf::angle).RequireComponent<ContentTest::Probe>();
  }
  float angle = 0;
};

// Derives from a class with requirements and declares nothing but its base.
class PriceBoard : public Engine::Canvas {
 public:
  using Super = Engine::Canvas;
};

// Not registered directly: registering AppleCrate brings in Crate<int> as its base, which shows
// what name a template instance gets.
template <class T>
class Crate : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
};
class AppleCrate : public Crate<int> {
 public:
  using Super = Crate<int>;
};

// A class content spells otherwise than C++ does.
class OldSign : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // Replaces the name that would be taken from the class, so the registry knows this class as
  // "Sign".
  static constexpr std::string_view kContentName = "Sign";
};

}  // namespace Shop

namespace {

using Engine::TypeRegistry;

class TypeRegistryTest : public Testing::TestWorld {
 protected:
  TypeRegistryTest() { ContentTest::RegisterContentTestTypes(); }
};

TEST_F(TypeRegistryTest, OneLineRegistersAGameBehaviourThatContentCanBuildAndBind) {
  Engine::RegisterClass<Shop::Shelf>();
  // "Next" is named by the root's component before the child of that name appears in the text, so
  // both the reference and the event target must be resolved against the whole tree.
  Engine::SceneObject& root = FromJson(R"({"name": "Wall",
      "components": [{"type": "Shelf", "slots": 4, "neighbour": {"object": "Next"},
                      "onStocked": [{"target": "Next", "call": "Shelf.Stock"}],
                      "enabled": false}],
      "children": [{"name": "Next", "components": [{"type": "Shelf"}]}]})");
  auto& shelf = *root.GetComponent<Shop::Shelf>();
  Shop::Shelf* next = root.GetTransform().GetChild(0).GetSceneObject().GetComponent<Shop::Shelf>();
  EXPECT_EQ(shelf.slots, 4);
  EXPECT_FALSE(shelf.Enabled()) << "the base's field comes with the base";
  EXPECT_EQ(shelf.neighbour.Get(), next);
  // The value 3 travels from the event through the binding into Stock of the child's shelf, not of
  // the shelf that owns the event.
  shelf.onStocked.Invoke(3);
  EXPECT_EQ(next->stocked, (std::vector<int>{3}));
}

TEST_F(TypeRegistryTest, BasesRegisterFirstAndPassOnFieldsOperationsAndRequirements) {
  const Engine::TypeInfo& corner = Engine::RegisterClass<Shop::CornerShelf>();
  const Engine::TypeInfo* shelf = TypeRegistry::Instance().Find<Shop::Shelf>();
  ASSERT_NE(shelf, nullptr) << "the base was registered on its own";
  // Pointers are compared because a class has one TypeInfo, shared by lookups and by derived
  // classes.
  EXPECT_EQ(corner.Base(), shelf);
  EXPECT_EQ(shelf->Base(), TypeRegistry::Instance().Find<Engine::Behaviour>());
  std::vector<std::string> fields;
  for (const Engine::FieldInfo& field : corner.Fields())
    fields.push_back(field.name);
  // Fields run from the outermost base down: "enabled" from Behaviour, three from Shelf, then
  // "angle". The vector comparison fixes that order too.
  EXPECT_EQ(fields,
            (std::vector<std::string>{"enabled", "slots", "neighbour", "onStocked", "angle"}));
  EXPECT_NE(corner.FindMethod("Stock"), nullptr);

  // PriceBoard has no Reflect of its own, so a RectTransform on the board can come just from the
  // requirement of its base.
  Engine::RegisterClass<Shop::PriceBoard>();
  Engine::SceneObject& board = Create("board");
  board.AddComponent<Shop::PriceBoard>();
  EXPECT_NE(board.GetComponent<Engine::RectTransform>(), nullptr) << "required by Canvas";
  // The same rule on the content path: the JSON lists CornerShelf alone, and the Probe has to be
  // added for it.
  Engine::SceneObject& loaded =
      FromJson(R"({"name": "Corner", "components": [{"type": "CornerShelf", "angle": 90}]})");
  EXPECT_NE(loaded.GetComponent<ContentTest::Probe>(), nullptr);
  EXPECT_FLOAT_EQ(loaded.GetComponent<Shop::CornerShelf>()->angle, 90.0f);
}

TEST_F(TypeRegistryTest, ContentNamesAreTheClassNamesWithoutNamespaces) {
  EXPECT_EQ(Engine::RegisterClass<Shop::AppleCrate>().Name(), "AppleCrate");
  // Registering a class again gives back its existing entry, so the call can double as a lookup.
  EXPECT_EQ(Engine::RegisterClass<Shop::AppleCrate>().Base()->Name(), "Crate<int>");
  EXPECT_EQ(Engine::RegisterClass<Shop::OldSign>().Name(), "Sign");
  EXPECT_EQ(TypeRegistry::Instance().Find("Sign"), &Engine::RegisterClass<Shop::OldSign>());
  // Qualifiers go inside template arguments as well, and "(anonymous namespace)" counts as one.
  // The last case keeps the plain "float" and the separator while shortening both other names.
  const struct {
    const char* qualified;
    const char* name;
  } cases[] = {
      {"Flask", "Flask"},
      {"Tavik::Base::FloatValue", "FloatValue"},
      {"Engine::TweenPath::PathType", "PathType"},
      {"Tavik::Base::Singleton<Tavik::Base::UiManager>", "Singleton<UiManager>"},
      {"Tavik::Base::(anonymous namespace)::Keeper", "Keeper"},
      {"Tavik::Base::BaseValueListener<float, Tavik::Base::FloatValue>",
       "BaseValueListener<float, FloatValue>"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Engine::WithoutQualifiers(c.qualified), c.name) << c.qualified;
}

TEST_F(TypeRegistryTest, EnumerationsAreNamedByTheirValues) {
  const auto* mood = TypeRegistry::Instance().EnumValues(typeid(ContentTest::Mood));
  ASSERT_NE(mood, nullptr);
  // The pairs carry the real values: Angry is 3, and the gap between 0 and 3 yields no entries.
  EXPECT_EQ(*mood, (std::vector<std::pair<std::string, int64_t>>{{"Calm", 0}, {"Angry", 3}}));
  EXPECT_EQ(TypeRegistry::Instance().EnumName(typeid(ContentTest::Mood)), "Mood");
  // A local enumeration that nobody registers: EnumNames works from the type alone. Count has the
  // value 3 here and is left out of the result.
  enum class Stock { Empty, Low, Full, Count };
  EXPECT_EQ(Engine::EnumNames<Stock>(),
            (std::vector<std::pair<std::string, int64_t>>{{"Empty", 0}, {"Low", 1}, {"Full", 2}}))
      << "a last value named Count marks the end";
}

}  // namespace
