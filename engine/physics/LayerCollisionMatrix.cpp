/*
 * Keeps the layer pairs as one 32-bit row per layer, with each pair stored in both rows.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <stdexcept>
#include <string>

namespace Engine {

static void CheckLayer(int layer) {
  if (layer < 0 || layer > 31) {
    throw std::out_of_range("LayerCollisionMatrix: layer " + std::to_string(layer) +
                            " is not in 0..31");
  }
}

bool LayerCollisionMatrix::Collides(int layer1, int layer2) const {
  CheckLayer(layer1);
  CheckLayer(layer2);
  return (rows_[static_cast<size_t>(layer1)] & LayerBit(layer2)) != 0;
}

void LayerCollisionMatrix::Set(int layer1, int layer2, bool collide) {
  // Both layers are checked before either row is written, so a throw changes nothing.
  CheckLayer(layer1);
  CheckLayer(layer2);
  auto apply = [collide](uint32_t& row, int layer) {
    row = collide ? (row | LayerBit(layer)) : (row & ~LayerBit(layer));
  };
  // Set(3, 5, false) clears bit 5 of row 3 and bit 3 of row 5; writing just one would break the
  // symmetry.
  apply(rows_[static_cast<size_t>(layer1)], layer2);
  apply(rows_[static_cast<size_t>(layer2)], layer1);
}

}  // namespace Engine
