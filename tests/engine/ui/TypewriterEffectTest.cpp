/*
 * Checks a text that appears letter by letter as frames pass. ShowText hands the whole text to the
 * TextField at once, while the visible part grows with the time stepped; a counter on the
 * typewriter's event records completions. The tests reach the end by waiting, by skipping or at
 * once, and also cover a text replaced or paused halfway.
 */
#include "engine/ui/TypewriterEffect.h"

#include <gtest/gtest.h>

#include "engine/ui/TextField.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// 10 letters a second, stepped in frames of 0.05 s.
class TypewriterEffectTest : public Testing::UiFixture {
 protected:
  static constexpr float kDt = 0.05f;

  TypewriterEffectTest() {
    Engine::SceneObject& object = Create("Line", &CanvasObject());
    text = &object.AddComponent<Engine::TextField>();
    typewriter = &object.AddComponent<Engine::TypewriterEffect>();
    typewriter->SetCharactersPerSecond(10.0f);
    typewriter->OnTextShowed().AddListener(done.Handler());
  }

  Engine::TextField* text = nullptr;
  Engine::TypewriterEffect* typewriter = nullptr;
  Testing::ClickCounter done;
};

TEST_F(TypewriterEffectTest, TypesLetterByLetterAtTheRateThenCompletesOnce) {
  typewriter->ShowText("Hello");
  EXPECT_EQ(text->Text(), "Hello");
  EXPECT_EQ(text->VisibleText(), "");
  EXPECT_TRUE(typewriter->IsTyping());
  Step(2, kDt);  // 0.1 s
  EXPECT_EQ(text->VisibleText(), "H");
  // 0.35 s at 10 a second is 3.5 letters; the half letter is not shown.
  Step(5, kDt);  // 0.35 s
  EXPECT_EQ(text->VisibleText(), "Hel");
  EXPECT_EQ(done.count, 0);
  Step(3, kDt);  // 0.5 s: the last letter
  EXPECT_EQ(text->VisibleText(), "Hello");
  EXPECT_FALSE(typewriter->IsTyping());
  EXPECT_EQ(done.count, 1);
  Step(10, kDt);
  EXPECT_EQ(done.count, 1);
}

TEST_F(TypewriterEffectTest, SkipShowsEverythingAndCompletesOnce) {
  typewriter->ShowText("Potion");
  Step(2, kDt);
  typewriter->Skip();
  EXPECT_EQ(text->VisibleText(), "Potion");
  EXPECT_EQ(done.count, 1);
  typewriter->Skip();  // nothing left to skip
  Step(20, kDt);
  EXPECT_EQ(done.count, 1);
}

TEST_F(TypewriterEffectTest, ANewTextStartsAfreshAndLettersAreNeverCutInHalf) {
  typewriter->ShowText("first line");
  Step(5, kDt);
  // Five bytes but three letters, so the rate must count letters. The escape \xA9 ends before the
  // t because t is no hex digit.
  typewriter->ShowText("\xC3\xA9t\xC3\xA9");  // "été": two-byte letters
  EXPECT_EQ(text->VisibleText(), "");
  Step(2, kDt);
  EXPECT_EQ(text->VisibleText(), "\xC3\xA9");
  Step(2, kDt);
  EXPECT_EQ(text->VisibleText(), "\xC3\xA9t");
  EXPECT_EQ(done.count, 0);
}

TEST_F(TypewriterEffectTest, AnEmptyTextOrNoRateIsCompleteAtOnce) {
  // No frame is stepped in this test: completion has to fire within ShowText.
  typewriter->ShowText("");
  EXPECT_EQ(done.count, 1);
  typewriter->SetCharactersPerSecond(0.0f);
  typewriter->ShowText("at once");
  EXPECT_EQ(text->VisibleText(), "at once");
  EXPECT_EQ(done.count, 2);
  EXPECT_FALSE(typewriter->IsTyping());
}

TEST_F(TypewriterEffectTest, WaitsWhileInactive) {
  typewriter->ShowText("abcdef");
  Step(2, kDt);
  typewriter->GetSceneObject().SetActive(false);
  // This second would be worth ten letters, more than the text has; none may be made up for
  // afterwards.
  Step(20, kDt);
  typewriter->GetSceneObject().SetActive(true);
  EXPECT_EQ(text->VisibleText(), "a");
  EXPECT_TRUE(typewriter->IsTyping());
}

}  // namespace
