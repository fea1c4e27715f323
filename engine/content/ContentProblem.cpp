/*
 * Formats one content problem as "file: path: message", with "/" for an empty path.
 */
#include "engine/content/ContentProblem.h"

namespace Engine {

std::string ContentProblem::ToString() const {
  return file + ": " + (path.empty() ? std::string("/") : path) + ": " + message;
}

}  // namespace Engine
