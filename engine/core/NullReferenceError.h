#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// Thrown when code reaches through an empty reference (a destroyed or never-set object).
class NullReferenceError : public std::runtime_error {
 public:
  explicit NullReferenceError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Engine
