#include "engine/core/Screen.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace Engine {

int Screen::Width() {
  return World::Current().GetScreen().width;
}
int Screen::Height() {
  return World::Current().GetScreen().height;
}

void Screen::SetSize(int w, int h) {
  if (w < 1 || h < 1) throw std::invalid_argument("Screen::SetSize(): sizes must be >= 1");
  World::Current().GetScreen() = ScreenSize{w, h};
}

}  // namespace Engine
