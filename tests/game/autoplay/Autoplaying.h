#pragma once

#include <sstream>
#include <string>

#include "engine/core/Time.h"
#include "game/autoplay/AutoPlayer.h"

namespace Testing {

// How often `part` occurs in what the player printed.
inline size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// A shop fixture (ShopWorld or one made from it) in which the built-in player plays.
template <class Shop>
class Autoplaying : public Shop {
 protected:
  // Lets the player play until it has finished, has seen `levels` level ends or `seconds` of
  // game time went by, a frame of the shop's frame step at a time; returns what it printed.
  std::string Play(AutoPlayer& player, double seconds, int levels = 1000) {
    const double end = Engine::Time::Now() + seconds;
    while (!player.Finished() && player.LevelsEnded() < levels && Engine::Time::Now() < end) {
      player.BeforeFrame();
      this->Step(1, this->frameStep);
    }
    return out.str();
  }

  std::ostringstream out;
};

}  // namespace Testing
