/*
 * Checks that a type's readable name loses its enclosing namespaces while those inside template
 * arguments stay.
 */
#include "base/core/ClassName.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "base/core/TavikGlobal.h"

struct GlobalClass {};

namespace Tavik::Base {
namespace {

// The unnamed namespace around it has to vanish from the name like the named ones.
struct Hidden {};
template <class T>
struct Holder {};

TEST(ClassNameTest, DropsNamespacesButKeepsTemplateArgumentsWhole) {
  struct Case {
    const std::type_info& type;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {typeid(GlobalClass), "GlobalClass"},
      {typeid(TavikGlobal), "TavikGlobal"},
      {typeid(Hidden), "Hidden"},
      {typeid(Holder<TavikGlobal>), "Holder<Tavik::Base::TavikGlobal>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassName(c.type), c.expected);
  }
}

}  // namespace
}  // namespace Tavik::Base
