#pragma once

// How the built-in player brews. As the ingredients come (the default), it ignores the
// order. Reading the order, it aims for the wanted type or, with `missChance` (0: never, 1:
// always; drawn from its seed once a customer), away from it on purpose.
struct Brewing {
  bool readsOrder = false;
  double missChance = 0;

  static Brewing AsTheyCome() { return {}; }
  static Brewing Right() { return {true, 0}; }
  static Brewing Miss() { return {true, 1}; }
  static Brewing MissWithChance(double chance) { return {true, chance}; }
};
