#include "engine/core/Screen.h"

#include <stdexcept>

namespace Engine {

static int width = 540;
static int height = 960;

int Screen::Width() {
  return width;
}
int Screen::Height() {
  return height;
}

void Screen::SetSize(int w, int h) {
  if (w < 1 || h < 1) throw std::invalid_argument("Screen::SetSize(): sizes must be >= 1");
  width = w;
  height = h;
}

}  // namespace Engine
