/*
 * Copies SDL's locale list into strings in its order, then frees it.
 */
#include "engine/platform/PreferredLanguages.h"

#include <SDL.h>

namespace Engine {

std::vector<std::string> PreferredLanguages::Read() {
  std::vector<std::string> tags;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  // The array ends at a null language; a null array gives no tags.
  for (const SDL_Locale* locale = locales; locale && locale->language; ++locale) {
    std::string tag = locale->language;
    if (locale->country) tag += std::string("-") + locale->country;
    tags.push_back(std::move(tag));
  }
  SDL_free(locales);
  return tags;
}

}  // namespace Engine
