/*
 * Steps through the languages of the string tables, one per click: Wake ties the click of the
 * Button on the same object to Next, which switches the strings and the audio service together.
 */
#include "game/ui/LanguageButton.h"

#include <algorithm>

#include "engine/audio/AudioService.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/culture/Strings.h"
#include "engine/ui/Button.h"
#include "game/core/Required.h"

void LanguageButton::Next() {
  const std::vector<std::string> languages = Engine::Strings::Languages();
  if (languages.empty()) return;
  const auto current =
      std::find(languages.begin(), languages.end(), Engine::Strings::Language());
  // The last language wraps round to the first, and a current language missing from the list also
  // leads to the first. With a single language, next is that same one.
  const auto next =
      current == languages.end() || current + 1 == languages.end() ? languages.begin()
                                                                   : current + 1;
  Engine::Strings::UseLanguage(*next);
  GetSceneObject().GetWorld().Service<Engine::AudioService>().SetChosenLanguage(*next);
}

void LanguageButton::Wake() {
  Required(GetComponent<Engine::Button>(), *this, "no Button")
      .OnClick()
      .AddListener(Engine::Callback<>(this, &LanguageButton::Next));
}

void LanguageButton::Reflect(Engine::ClassBuilder<LanguageButton>& c) {
  c.Method("Next", &LanguageButton::Next).RequireComponent<Engine::Button>();
}
