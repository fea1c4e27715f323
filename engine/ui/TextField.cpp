/*
 * Holds a text as a key, a format with arguments or a ready-made string, and builds what the
 * player reads only when asked. The setters skip values equal to the current ones; otherwise they
 * store them and call Changed, which invalidates the cached string. Shown rebuilds it, also when
 * the generation of the string tables has moved, and the character functions work on that result.
 */
#include "engine/ui/TextField.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Transform.h"
#include "engine/culture/Strings.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// UTF-8 continuation bytes are 10xxxxxx; every other byte starts a character.
bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u;
}

}  // namespace

void TextField::SetText(std::string value) {
  SetFormat(std::move(value), {});
}

void TextField::SetCount(long long n) {
  std::string number = std::to_string(n);
  // The number must also be the sole argument: SetFormat may have left the same count with other
  // arguments.
  if (count_ == n && !made_ && arguments_.size() == 1 && arguments_[0] == number) return;
  arguments_.assign(1, std::move(number));
  count_ = n;
  made_ = false;
  Changed();
}

void TextField::SetFormat(std::string format, std::vector<std::string> arguments,
                          std::optional<long long> pluralOf) {
  if (!made_ && format == text && arguments == arguments_ && pluralOf == count_) return;
  text = std::move(format);
  arguments_ = std::move(arguments);
  count_ = pluralOf;
  made_ = false;
  Changed();
}

void TextField::SetMadeText(std::string value) {
  if (made_ && value == text) return;
  text = std::move(value);
  arguments_.clear();
  count_.reset();
  made_ = true;
  Changed();
}

void TextField::Changed() {
  shownValid_ = false;
  GetTransform().CountChange();
}

const std::string& TextField::Shown() const {
  if (shownValid_ && shownGeneration_ == Strings::Generation()) return shown_;
  if (made_) {
    shown_ = text;
  } else if (arguments_.empty() && !count_) {
    shown_ = Strings::Text(text);
  } else {
    std::vector<std::string_view> shownArguments;
    shownArguments.reserve(arguments_.size());
    for (const std::string& argument : arguments_)
      shownArguments.push_back(Strings::Text(argument));
    // A count of 0 is still a count: the test is for its presence, not its value.
    shown_ = count_ ? Strings::Plural(text, *count_, shownArguments)
                    : Strings::Fill(Strings::Text(text), shownArguments);
  }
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
    // The cut falls at the byte that starts character number visibleCharacters, counted from 0:
    // with 2 and "aéb", é taking two bytes, that is b at byte 3, leaving "aé". With 0 the result
    // is empty.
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
