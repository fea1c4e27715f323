#include "base/math/DirectionHelper.h"

namespace Tavik::Base {

namespace {

Direction Opposite(Direction direction) {
  switch (direction) {
    case Direction::Up:
      return Direction::Down;
    case Direction::Down:
      return Direction::Up;
    case Direction::Left:
      return Direction::Right;
    case Direction::Right:
      return Direction::Left;
  }
  return direction;  // a number outside the four has no opposite
}

}  // namespace

bool DirectionHelper::IsOpposite(Direction dir1, Direction dir2) {
  return Opposite(dir1) == dir2 && dir1 != dir2;
}

}  // namespace Tavik::Base
