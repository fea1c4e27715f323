#include "engine/ui/TextField.h"

#include "engine/content/ClassBuilder.h"
#include "engine/culture/Strings.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// UTF-8 continuation bytes are 10xxxxxx; every other byte starts a character.
bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u;
}

}  // namespace

void TextField::SetText(std::string value) {
  if (value == text && !count_) return;
  text = std::move(value);
  count_.reset();
  shownValid_ = false;
  GetTransform().CountChange();
}

void TextField::SetCount(long long n) {
  if (count_ == n) return;
  count_ = n;
  shownValid_ = false;
  GetTransform().CountChange();
}

const std::string& TextField::Shown() const {
  if (shownValid_ && shownGeneration_ == Strings::Generation()) return shown_;
  if (count_)
    shown_ = Strings::Count(text, *count_);
  else
    shown_ = Strings::Text(text);
  shownValid_ = true;
  shownGeneration_ = Strings::Generation();
  return shown_;
}

int TextField::CharacterCount() const {
  int count = 0;
  for (char byte : Shown())
    count += StartsCharacter(byte) ? 1 : 0;
  return count;
}

std::string TextField::VisibleText() const {
  const std::string& shown = Shown();
  if (visibleCharacters < 0) return shown;
  int started = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (StartsCharacter(shown[i]) && started++ == visibleCharacters) return shown.substr(0, i);
  }
  return shown;
}

void TextField::Reflect(ClassBuilder<TextField>& c) {
  c.Field("text", &TextField::text)
      .Field("fontSize", &TextField::fontSize)
      .Field("alignment", &TextField::alignment)
      .Field("visibleCharacters", &TextField::visibleCharacters)
      .RequireComponent<RectTransform>();
}

}  // namespace Engine
