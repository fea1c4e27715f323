/*
 * Compares IsOpposite with a hand-written table over all sixteen ordered pairs, so symmetry and
 * the false cases are covered too.
 */
#include "base/math/DirectionHelper.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace Tavik::Base {
namespace {

TEST(DirectionHelperTest, OnlyUpDownAndLeftRightAreOpposite) {
  using D = Direction;
  const std::set<std::pair<D, D>> opposite = {
      {D::Up, D::Down}, {D::Down, D::Up}, {D::Left, D::Right}, {D::Right, D::Left}};
  for (D a : {D::Up, D::Down, D::Left, D::Right}) {
    for (D b : {D::Up, D::Down, D::Left, D::Right}) {
      EXPECT_EQ(DirectionHelper::IsOpposite(a, b), opposite.count({a, b}) == 1)
          << static_cast<int>(a) << " " << static_cast<int>(b);
    }
  }
  // A number cast to the enum, 7 here, must give false as well, even against itself.
  EXPECT_FALSE(DirectionHelper::IsOpposite(static_cast<D>(7), static_cast<D>(7)));
}

}  // namespace
}  // namespace Tavik::Base
