/*
 * Keeps the language tag in use and has the platform's rules remade whenever it changes.
 */
#include "engine/culture/Culture.h"

namespace Engine {

std::string& Culture::Chosen() {
  static std::string language = [] {
    std::string users = UsersLanguage();
    MakeRules(users);
    return users;
  }();
  return language;
}

const std::string& Culture::Language() {
  return Chosen();
}

void Culture::UseLanguage(std::string_view language) {
  Chosen() = language;
  // Comes after Chosen(), whose first call makes the user's rules and would otherwise overwrite
  // these.
  MakeRules(language);
}

void Culture::UseUsersLanguage() {
  UseLanguage(UsersLanguage());
}

}  // namespace Engine
