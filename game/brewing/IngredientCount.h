#pragma once

#include <cstdint>
#include <string>

#include "engine/content/FieldCodec.h"

// How many ingredients a flask takes: at least one, or the flask could never be mixed.
// Content gives it as a plain integer; anything below 1 is a content problem.
struct IngredientCount {
  static constexpr int32_t kMin = 1;
  int32_t value = kMin;
};

namespace Engine {

template <>
struct FieldCodec<IngredientCount> : PlainCodec<IngredientCount> {
  static void Read(IngredientCount& count, const nlohmann::json& json, ReadContext& context) {
    // A value that is no integer is reported by the integer codec and leaves this unchanged.
    int32_t value = count.value;
    FieldCodec<int32_t>::Read(value, json, context);
    if (value < IngredientCount::kMin)
      return context.Error("a flask takes at least 1 ingredient, got " + std::to_string(value));
    count.value = value;
  }
  static nlohmann::json Write(const IngredientCount& count) { return count.value; }
};

}  // namespace Engine
