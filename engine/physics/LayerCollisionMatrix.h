#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine {

// Which pairs of the 32 layers collide (and meet in trigger notifications). Symmetric; every
// pair collides until told otherwise.
class LayerCollisionMatrix {
 public:
  LayerCollisionMatrix() { rows_.fill(~0u); }

  bool Collides(int layer1, int layer2) const;
  // Layers outside 0..31 are std::out_of_range.
  void Set(int layer1, int layer2, bool collide);
  // The layers that collide with `layer`, one bit each.
  uint32_t Row(int layer) const { return rows_[static_cast<size_t>(layer)]; }

 private:
  std::array<uint32_t, 32> rows_;
};

// The bit of one layer in a mask.
inline uint32_t LayerBit(int layer) {
  return 1u << layer;
}

}  // namespace Engine
