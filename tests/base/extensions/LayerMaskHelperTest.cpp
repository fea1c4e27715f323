/*
 * Checks how layer numbers become 32-bit masks. LayerMaskHelper combines a list or arguments and
 * drops numbers outside 0 to 31, while LayerMaskExtensions wraps a single number into that range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/extensions/LayerMaskExtensions.h"
#include "base/extensions/LayerMaskHelper.h"
#include "engine/core/LayerMask.h"

namespace {

using Engine::LayerMask;
using Tavik::Base::LayerMaskExtensions;
using Tavik::Base::LayerMaskHelper;

struct MaskCase {
  std::vector<int32_t> layers;
  int32_t mask;
};

TEST(LayerMaskHelperTest, GetMaskSetsOneBitPerLayerAndIgnoresNumbersOutside0To31) {
  // For {0, 16, 40, -1} only bits 0 and 16 are set: 1 + 65536 = 65537. A repeated 3 still gives 8,
  // and layer 31 is the sign bit, hence INT32_MIN.
  const std::vector<MaskCase> cases = {
      {{}, 0},           {{0}, 1},    {{0, 16, 40, -1}, 65537},
      {{31}, INT32_MIN}, {{3, 3}, 8}, {{32, -32, 1000}, 0},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.layers));
    EXPECT_EQ(LayerMaskHelper::GetMask(c.layers), c.mask);
    EXPECT_EQ(LayerMaskHelper::GetMaskExcluding(c.layers), ~c.mask);
  }
}

TEST(LayerMaskHelperTest, GetMaskTakesLayerNumbersAsArgumentsIncludingLayerConstants) {
  EXPECT_EQ(LayerMaskHelper::GetMask(), 0);
  EXPECT_EQ(LayerMaskHelper::GetMask(0, 16, 40, -1), 65537);
  // Layer 2 is bit value 4, and its complement is -5.
  EXPECT_EQ(LayerMaskHelper::GetMaskExcluding(2), -5);
  EXPECT_EQ(LayerMaskHelper::GetMaskExcluding(), -1);
  // A layer constant holds its number, not its bit.
  constexpr LayerMask cauldronTrigger = 16;
  EXPECT_EQ(LayerMaskHelper::GetMask(cauldronTrigger), 65536);
}

struct NumberCase {
  int32_t number;
  int32_t mask;
};

TEST(LayerMaskExtensionsTest, MaskReadsTheHeldNumberAsALayerModulo32) {
  // 33 wraps to layer 1, giving 2, and -1 wraps to layer 31. GetMask would ignore both.
  const std::vector<NumberCase> cases = {
      {0, 1}, {16, 65536}, {31, INT32_MIN}, {32, 1}, {33, 2}, {-1, INT32_MIN}, {-31, 2},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(LayerMaskExtensions::Mask(LayerMask(c.number)), c.mask);
  }
}

}  // namespace
