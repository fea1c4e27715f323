#pragma once

class Flask;

// Where a flask is in the round of a customer: one still on the counter is neither carried by
// the holder for filling nor in a customer's hand, so a tap may pick it.
struct FlaskPlace {
  static bool OnTheCounter(const Flask& flask);
};
