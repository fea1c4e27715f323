/*
 * Turns the steps of an automatic run into plain text on the stream the log was built with. The
 * methods that report a step write one line each through Line(), which puts the current frame
 * number in front, while the closing summary goes to the stream directly and so carries no frame.
 * Helpers turn orders, magic types and phases into words, with a fallback text where a value is
 * missing. Nothing is remembered between calls, so a line depends only on its arguments and the
 * frame counter.
 */
#include "game/autoplay/PlayLog.h"

#include <algorithm>
#include <ostream>
#include <typeinfo>

#include "base/core/ClassName.h"
#include "engine/content/EnumNames.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/brewing/Flask.h"
#include "game/brewing/Ingredient.h"
#include "game/brewing/PotionData.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerReaction.h"
#include "game/customers/OrderDataSymbols.h"
#include "game/customers/OrderDataText.h"

namespace {

// The order on one line: a typed order's line breaks print as spaces.
std::string OrderText(const OrderData* order) {
  // The cast also yields null for a null order, so a customer without an order falls through both
  // tests to "nothing".
  if (const auto* text = dynamic_cast<const OrderDataText*>(order)) {
    std::string ask = text->ask;
    std::replace(ask.begin(), ask.end(), '\n', ' ');
    return "\"" + ask + "\"";
  }
  if (dynamic_cast<const OrderDataSymbols*>(order)) return "in symbols";
  return "nothing";
}

// An effect without a magic type prints as "?", which keeps its strength readable.
std::string Title(const Engine::Ref<MagicType>& magic) {
  return magic ? magic->Title() : "?";
}

}  // namespace

std::string PlayLog::PhaseName(GameState phase) {
  // The name table is built on the first call and kept for later ones.
  static const auto names = Engine::EnumNames<GameState>();
  for (const auto& [name, value] : names) {
    if (value == static_cast<int64_t>(phase)) return name;
  }
  // A value without an entry in the table still shows up, as its number.
  return std::to_string(static_cast<int>(phase));
}

// Returns the stream in mid-line: the caller adds the rest and must end it with a line break.
std::ostream& PlayLog::Line() {
  return out_ << "frame " << Engine::Time::FrameCount() << ": ";
}

void PlayLog::LevelStarted(int number, const std::string& name) {
  Line() << "level " << number << ": " << name << "\n";
}

void PlayLog::PhaseChanged(GameState phase) {
  Line() << "phase " << PhaseName(phase) << "\n";
}

void PlayLog::CustomerOrders(int number, const Customer& customer) {
  Line() << "customer " << number << ": " << customer.Name() << " orders "
         << OrderText(customer.GetOrder()) << "\n";
}

void PlayLog::Aims(bool right) {
  Line() << "aims: " << (right ? "right" : "wrong") << "\n";
}

void PlayLog::FlaskPicked(const Flask& flask) {
  Line() << "flask: " << flask.Name() << " (size " << flask.Size() << ")\n";
}

void PlayLog::IngredientIn(const Ingredient& ingredient, size_t count, int32_t needed) {
  std::ostream& line = Line() << "ingredient in: " << ingredient.Name() << " (";
  // Empty before the first effect and a comma afterwards, so Fire 2 and Ice 1 print as "(Fire 2,
  // Ice 1)".
  const char* separator = "";
  for (const Engine::Ref<IngredientEffect>& effect : ingredient.Effects()) {
    line << separator << Title(effect->magic) << " " << effect->strength;
    separator = ", ";
  }
  line << "), " << count << " of " << needed << "\n";
}

void PlayLog::IngredientMissed(const Ingredient& ingredient) {
  Line() << "ingredient missed: " << ingredient.Name() << "\n";
}

void PlayLog::Mixed(const PotionData& potion) {
  std::ostream& line = Line() << "mix:";
  if (potion.Effects().empty()) line << " no effect";
  // Starts as a space because "mix:" ends without one: "mix: Fire 3, Ice 1".
  const char* separator = " ";
  for (const PotionEffect& effect : potion.Effects()) {
    line << separator << Title(effect.magic) << " " << effect.strength;
    separator = ", ";
  }
  line << "\n";
}

// The potion is named by its strongest effect's asset name, which no translation changes.
void PlayLog::CustomerReacted(int number, const Customer& customer) {
  // Either pointer may be null, printed as "none" for the potion and "nothing" for the reaction;
  // the reaction is dereferenced only after that test.
  const CustomerReaction* reaction = customer.LastReaction();
  const MagicType* potion = customer.LastPotion();
  Line() << "customer " << number << " reacts to " << (potion ? potion->Name() : "none") << ": "
         << (reaction ? Tavik::Base::ClassName(typeid(*reaction)) : "nothing") << "\n";
}

void PlayLog::DayEnded(int number, const std::string& name, bool won, int32_t coins,
                       int32_t goal, int32_t stars) {
  // For example, "day 2 Market: won, 30/25 coins, 3 stars", with the coins earned before the goal.
  Line() << "day " << number << " " << name << ": " << (won ? "won" : "lost") << ", " << coins
         << "/" << goal << " coins, " << stars << " stars\n";
}

void PlayLog::Stuck(GameState phase, const std::string& why) {
  Line() << "stuck in phase " << PhaseName(phase) << ": " << why << "\n";
}

void PlayLog::Summary(int days, int won, int stars, int served, int64_t frames) {
  out_ << "summary: " << days << " days, " << won << " won, " << stars << " stars, " << served
       << " customers served, " << frames << " frames\n";
}
