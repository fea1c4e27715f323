#pragma once

#include <gtest/gtest.h>

#include <string>

namespace Testing {

// Names each case of a parameterised test after its `name` member (letters, digits and
// '_' only, as test names must be): INSTANTIATE_TEST_SUITE_P(P, T, Values(...), CaseName()).
// Give the case type a PrintTo that prints the name too, so that reports show no bytes.
struct CaseName {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace Testing
