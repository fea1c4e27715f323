#pragma once

#include <string>
#include <vector>

namespace Engine {

// One thing wrong with the content: which file, where in it (a JSON pointer), and what.
struct ContentProblem {
  std::string file;
  std::string path;
  std::string message;

  // "file.json: /components/0/size: expected an integer, got \"three\""
  std::string ToString() const;
};

using ContentProblems = std::vector<ContentProblem>;

}  // namespace Engine
