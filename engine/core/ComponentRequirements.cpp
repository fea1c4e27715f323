/*
 * Keeps, for each class, the components it requires, in the order they were added.
 */
#include "engine/core/ComponentRequirements.h"

#include <unordered_map>

namespace Engine {

static std::unordered_map<std::type_index, std::vector<ComponentRequirements::Requirement>>&
Table() {
  // Built on first use, so Add works even when called from another file's static initialiser.
  static std::unordered_map<std::type_index, std::vector<ComponentRequirements::Requirement>> t;
  return t;
}

void ComponentRequirements::Add(std::type_index owner, Requirement requirement) {
  Table()[owner].push_back(std::move(requirement));
}

const std::vector<ComponentRequirements::Requirement>& ComponentRequirements::For(
    std::type_index owner) {
  // A shared empty list gives classes without an entry a reference that stays valid, and looking
  // them up adds nothing to the table.
  static const std::vector<Requirement> none;
  auto it = Table().find(owner);
  return it == Table().end() ? none : it->second;
}

}  // namespace Engine
