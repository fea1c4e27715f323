#include "engine/ui/TextField.h"

#include "engine/content/ClassBuilder.h"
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
  if (value == text) return;
  text = std::move(value);
  GetTransform().CountChange();
}

int TextField::CharacterCount() const {
  int count = 0;
  for (char byte : text)
    count += StartsCharacter(byte) ? 1 : 0;
  return count;
}

std::string TextField::VisibleText() const {
  if (visibleCharacters < 0) return text;
  int started = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (StartsCharacter(text[i]) && started++ == visibleCharacters) return text.substr(0, i);
  }
  return text;
}

void TextField::Reflect(ClassBuilder<TextField>& c) {
  c.Field("text", &TextField::text)
      .Field("fontSize", &TextField::fontSize)
      .Field("alignment", &TextField::alignment)
      .Field("visibleCharacters", &TextField::visibleCharacters)
      .RequireComponent<RectTransform>();
}

}  // namespace Engine
