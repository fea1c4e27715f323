#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Ticks.h"

namespace Engine {

class TextField;
template <class T>
class ClassBuilder;

// Types a text into a text field letter by letter, `charactersPerSecond` letters per second
// of game time (the n-th letter shows once n / rate seconds have been reached), then invokes
// `onTextShowed` once. The text field is the one set in content,
// or the one on the same scene object. A rate of zero or less shows the text at once. While
// the object is inactive the typing waits.
class TypewriterEffect final : public Behaviour {
 public:
  using Super = Behaviour;
  // Puts the whole text into the field with no letter visible and starts typing it from
  // its first letter, replacing any text still being typed. An empty text is complete at once.
  void ShowText(const std::string& text);
  // Shows every letter now and completes, if typing.
  void Skip();
  bool IsTyping() const { return typing_; }
  float CharactersPerSecond() const { return charactersPerSecond; }
  void SetCharactersPerSecond(float rate) { charactersPerSecond = rate; }
  Event<>& OnTextShowed() { return onTextShowed; }

  static void Reflect(ClassBuilder<TypewriterEffect>& c);

 protected:
  void Update() override;

 private:
  TextField& Field();
  void Complete();

  Ref<TextField> textField;
  float charactersPerSecond = 30.0f;
  Event<> onTextShowed;
  Ticks elapsed_ = 0;  // typing time of the current text
  bool typing_ = false;
};

}  // namespace Engine
