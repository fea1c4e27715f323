#include <gtest/gtest.h>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"

namespace {

class Unregistered : public Engine::Behaviour {
 public:
  static void Reflect(Engine::ClassBuilder<Unregistered>& c) { c.Base<Engine::Behaviour>(); }
};

// Names a base that nobody registered.
class Orphan : public Unregistered {
 public:
  static void Reflect(Engine::ClassBuilder<Orphan>& c) { c.Base<Unregistered>(); }
};

TEST(TypeRegistryTest, AClassWhoseDescriptionFailsIsNotRegistered) {
  EXPECT_THROW(Engine::RegisterClass<Orphan>("Orphan"), std::logic_error);
  EXPECT_EQ(Engine::TypeRegistry::Instance().Find("Orphan"), nullptr);
  EXPECT_EQ(Engine::TypeRegistry::Instance().Find<Orphan>(), nullptr);
}

}  // namespace
