/*
 * Checks that content can name the base types once RegisterBaseTypes has run. One test walks a
 * table of expected names and kinds through the shared TypeRegistry, the other looks up fields and
 * a method by name. Both register first and use the same registry instance, so registration has to
 * tolerate being repeated.
 */
#include "base/BaseTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace Tavik::Base {
namespace {

using Kind = Engine::TypeInfo::Kind;

TEST(BaseTypesTest, EveryClassContentNamesIsRegisteredOnceEvenWhenCalledTwice) {
  RegisterBaseTypes();
  ASSERT_NO_THROW(RegisterBaseTypes());

  struct Expected {
    std::string name;
    Kind kind;
  };
  std::vector<Expected> expected = {
      {"TavikGlobal", Kind::Asset},
      {"GameMode", Kind::Component},
      {"GameModeController", Kind::Component},
      {"PositionAndRotation", Kind::Value},
  };
  // Each name yields two rows, so "Bool" gives the asset "BoolValue" and the component
  // "BoolValueListener". Eight names and the four fixed rows make 20 types.
  for (const char* value : {"Bool", "Color", "Float", "Int", "PositionAndRotation", "Quaternion",
                            "String", "Vector3"}) {
    expected.push_back({std::string(value) + "Value", Kind::Asset});
    expected.push_back({std::string(value) + "ValueListener", Kind::Component});
  }
  const Engine::TypeInfo* behaviour = Engine::TypeRegistry::Instance().Find("Behaviour");
  ASSERT_NE(behaviour, nullptr);
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(e.name);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetKind(), e.kind);
    // The plain value type is checked for presence and kind alone; nothing is asserted about
    // creating one.
    if (e.kind == Kind::Value) continue;
    EXPECT_TRUE(info->CanCreate());
    // Components inherit what content may set on every behaviour.
    if (e.kind == Kind::Component) {
      EXPECT_TRUE(info->IsA(*behaviour));
    }
  }
}

TEST(BaseTypesTest, ListenersOfferTheirFieldsAndOperationToContent) {
  RegisterBaseTypes();
  const Engine::TypeInfo& listener = *Engine::TypeRegistry::Instance().Find("StringValueListener");
  for (const char* field : {"enabled", "value", "onValueChanged"}) {
    EXPECT_NE(listener.FindField(field), nullptr) << field;
  }
  EXPECT_NE(listener.FindMethod("OnValueChanged"), nullptr);
  EXPECT_NE(Engine::TypeRegistry::Instance().Find("GameModeController")->FindField("gameModeList"),
            nullptr);
}

}  // namespace
}  // namespace Tavik::Base
