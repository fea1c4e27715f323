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
  return App(options, std::cout, std::cerr).Run();
}
