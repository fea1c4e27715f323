/*
 * Fills in the result of a won level, then reveals its stars over time. ShowResult sets the words
 * and restarts the count, and Update carries it on until every star won is shown. Both go through
 * ShowStars, which keeps starsShown in step with the icons.
 */
#include "game/ui/GameDonePanel.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Time.h"
#include "game/core/Required.h"

void GameDonePanel::Reflect(Engine::ClassBuilder<GameDonePanel>& c) {
  c.Field("nextButton", &GameDonePanel::nextButton)
      .Field("coinsText", &GameDonePanel::coinsText)
      .Field("dayWords", &GameDonePanel::dayWords)
      .Field("words", &GameDonePanel::words)
      .Field("celebrationWords", &GameDonePanel::celebrationWords)
      .Field("starIcons", &GameDonePanel::starIcons);
}

void GameDonePanel::ShowResult(int32_t coins, int32_t coinGoal, int32_t stars, bool celebrate) {
  if (Engine::TextField* text = coinsText.Get())
    Required(dayWords, *this, "no dayWords").ShowCoins(*text, coins, coinGoal);
  if (Engine::SceneObject* usual = words.Get()) usual->SetActive(!celebrate);
  if (Engine::SceneObject* party = celebrationWords.Get()) party->SetActive(celebrate);
  starsWon = stars;
  countingFor = 0.0f;
  // Puts out stars left from an earlier result and sets starsShown back to 0; with the old count
  // kept, Update could return at once.
  ShowStars(0);
}

// One more star each kStarEvery, the first after one such wait.
void GameDonePanel::Update() {
  if (starsShown >= starsWon) return;
  countingFor += Engine::Time::DeltaTime();
  // Worked out from the whole time, so a long frame catches up: 0.9 s gives 2 stars, and 2.1 s
  // gives 5, which is cut to starsWon.
  const int32_t due = static_cast<int32_t>(countingFor / kStarEvery);
  if (due > starsShown) ShowStars(due < starsWon ? due : starsWon);
}

void GameDonePanel::ShowStars(int32_t count) {
  starsShown = count;
  for (size_t i = 0; i < starIcons.size(); ++i) {
    if (Engine::SceneObject* star = starIcons[i].Get())
      star->SetActive(static_cast<int32_t>(i) < count);
  }
}
