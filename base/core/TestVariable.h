#pragma once

#include "engine/content/ClassBuilder.h"

namespace Tavik::Base {

// A setting meant to replace a value while testing, kept in content beside the real one.
// It is not applied: GetTestValue leaves the value it is given as it is, whatever `use` and
// `value` hold.
template <class T>
struct TestVariable {
  bool use = false;
  T value{};

  void GetTestValue(T& /*val*/) const {}

  static void Reflect(Engine::ClassBuilder<TestVariable>& c) {
    c.Field("use", &TestVariable::use).Field("value", &TestVariable::value);
  }
};

}  // namespace Tavik::Base
