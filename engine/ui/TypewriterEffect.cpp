/*
 * Reveals a text over time by raising the field's visible character count, leaving the text itself
 * whole. ShowText resets the clock and hides the letters, Update derives the count from the total
 * elapsed time, and either Skip or reaching the last letter leads to Complete.
 */
#include "engine/ui/TypewriterEffect.h"

#include <stdexcept>

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/TextField.h"

namespace Engine {

TextField& TypewriterEffect::Field() {
  if (TextField* field = textField.Get()) return *field;
  if (TextField* own = GetComponent<TextField>()) return *own;
  throw std::logic_error("TypewriterEffect::Field(): no text field set or on the same object");
}

void TypewriterEffect::ShowText(const std::string& text) {
  TextField& field = Field();
  field.SetText(text);
  field.SetVisibleCharacters(0);
  elapsed_ = 0;
  typing_ = true;
  // The negated comparison catches a NaN rate too. On this path the event is raised before
  // ShowText returns.
  if (field.CharacterCount() == 0 || !(charactersPerSecond > 0.0f)) Complete();
}

void TypewriterEffect::Skip() {
  if (typing_) Complete();
}

void TypewriterEffect::Update() {
  if (!typing_) return;
  TextField& field = Field();
  elapsed_ = Later(elapsed_, GetSceneObject().GetWorld().GetTime().delta);
  const int64_t letters = CountReached(elapsed_, charactersPerSecond);
  if (letters >= field.CharacterCount()) {
    Complete();
    return;
  }
  // The count is below CharacterCount here, so it fits an int.
  field.SetVisibleCharacters(static_cast<int>(letters));
}

// typing_ is cleared before the event, so a listener may call ShowText and its new typing goes on
// after Invoke returns.
void TypewriterEffect::Complete() {
  Field().SetVisibleCharacters(-1);
  typing_ = false;
  onTextShowed.Invoke();
}

void TypewriterEffect::Reflect(ClassBuilder<TypewriterEffect>& c) {
  c.Field("textField", &TypewriterEffect::textField)
      .Field("charactersPerSecond", &TypewriterEffect::charactersPerSecond)
      .Field("onTextShowed", &TypewriterEffect::onTextShowed)
      .Method("ShowText", &TypewriterEffect::ShowText)
      .Method("Skip", &TypewriterEffect::Skip);
}

}  // namespace Engine
