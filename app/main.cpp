#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  AppOptions options;
  std::string error;
  if (!AppOptions::Parse(args, options, error)) {
    std::cerr << "potion-shop: " << error << "\n" << AppOptions::Usage();
    return 2;
  }
  if (options.help) {
    std::cout << AppOptions::Usage();
    return 0;
  }
#ifdef __EMSCRIPTEN__
  // The page goes on calling the game's frames after main has returned.
  static App app(options, std::cout, std::cerr);
  return app.Run();
#else
  return App(options, std::cout, std::cerr).Run();
#endif
}
