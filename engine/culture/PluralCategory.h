#pragma once

namespace Engine {

// The plural form a number takes in a language, by the names the Unicode plural rules give
// them: English has One and Other, Russian One, Few, Many and Other, Japanese Other alone.
enum class PluralCategory { Zero, One, Two, Few, Many, Other };

}  // namespace Engine
