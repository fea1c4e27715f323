/*
 * Turns the argument strings into an AppOptions, stopping with a message at the first one it
 * cannot take. A single loop matches each option by name, and those with a value pull the next
 * argument and pass it to a small checker where its form matters. Fields are written as the loop
 * goes, so after a false return the options may be partly filled. The one rule that spans two
 * options is checked after the loop.
 */
#include "app/AppOptions.h"

#include <cctype>

#include <charconv>
#include <cstdlib>
#include <string>

#include "engine/core/ScreenSize.h"

namespace {

constexpr int kMaxSide = Engine::ScreenSize::kMaxSide;

// Takes the text only when the number uses all of it: "12x" stops at the x and is refused, as are
// empty text, a leading space or plus, and a number too large for T. The value may have been
// written even when this returns false, as with "12x".
template <class T>
bool ParseNumber(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// A chance through the C library: the browser build's standard library has no floating-point
// from_chars. Only plain decimals are taken (no "inf", "nan" or hexadecimal).
bool ParseChance(const std::string& text, double& value) {
  // With no sign or exponent among the allowed characters, "-1" and "1e3" are refused here. Text
  // such as "1.2.3" passes, but strtod stops after "1.2", so the check of the end pointer refuses
  // it.
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

// "WxH" with both sides from 1 to the largest screen side.
bool ParseSize(const std::string& text, int& width, int& height) {
  // Splits at the first x, so "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" for
  // the height, which is not a number.
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return false;
  // Written only once both sides have passed, so a refused size leaves the caller's values alone.
  width = w;
  height = h;
  return true;
}

// "any", "right", "miss" or the chance of a wrong brew, from 0 to 1.
bool ParseBrewing(const std::string& text, Brewing& brewing) {
  // The three words are tried before the number. "0.25" becomes a chance of 0.25, while "1.5"
  // reads as a number but fails the range.
  double chance = 0;
  if (text == "any") {
    brewing = Brewing::AsTheyCome();
  } else if (text == "right") {
    brewing = Brewing::Right();
  } else if (text == "miss") {
    brewing = Brewing::Miss();
  } else if (ParseChance(text, chance) && chance >= 0 && chance <= 1) {
    brewing = Brewing::MissWithChance(chance);
  } else {
    return false;
  }
  return true;
}

// Letters, digits and hyphens in subtags of up to 8, as BCP 47 has them ("de", "pt-BR").
bool IsLanguageTag(const std::string& text) {
  // Checks only the form of the tag, not whether the game has texts in that language.
  if (text.empty() || text.size() > 35 || text.front() == '-' || text.back() == '-') return false;
  // Counts the characters since the last hyphen. "pt-BR" counts to 2, starts again at the hyphen
  // and counts to 2; a zero at a hyphen means two hyphens in a row, and a ninth character in one
  // subtag is refused.
  size_t subtag = 0;
  for (char c : text) {
    if (c == '-') {
      if (subtag == 0) return false;
      // The cast is needed because isalnum is undefined for negative values, which a plain char
      // may hold for bytes outside ASCII.
      subtag = 0;
    } else if (!std::isalnum(static_cast<unsigned char>(c)) || ++subtag > 8) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool AppOptions::Parse(const std::vector<std::string>& args, AppOptions& options,
                       std::string& error) {
  // Kept whole before parsing, including arguments that turn out to be bad.
  options.args = args;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i onto the value, so the loop's own step then goes past it. The next argument is taken
    // whatever it looks like: after "--record", even "--headless" becomes the file name.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      // Only noted: the remaining arguments are still parsed, and a bad one still fails.
      options.help = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--editor") {
      options.editor = true;
    } else if (arg == "--autoplay") {
      options.autoplay = true;
    } else if (arg == "--levels") {
      if (!value(text)) return false;
      // Values below 1 are refused, which keeps -1 free to mean that the option was not given.
      if (!ParseNumber(text, options.levels) || options.levels < 1) {
        error = "--levels needs a whole number >= 1, got \"" + text + "\"";
        return false;
      }
    } else if (arg == "--frames") {
      if (!value(text)) return false;
      // Zero is allowed here, unlike for --levels, and makes a run that steps no frame.
      if (!ParseNumber(text, options.frames) || options.frames < 0) {
        error = "--frames needs a whole number >= 0, got \"" + text + "\"";
        return false;
      }
    } else if (arg == "--seed") {
      if (!value(text)) return false;
      // The seed is unsigned, so a minus sign already fails the parse and no range check is
      // needed.
      if (!ParseNumber(text, options.seed)) {
        error = "--seed needs a whole number >= 0, got \"" + text + "\"";
        return false;
      }
      // A typed seed of 1 equals the default, so the value alone could not tell whether one was
      // given.
      options.seedGiven = true;
    } else if (arg == "--brew") {
      if (!value(text)) return false;
      if (!ParseBrewing(text, options.brewing)) {
        error = "--brew needs any, right, miss or a chance from 0 to 1, got \"" + text + "\"";
        return false;
      }
    } else if (arg == "--digest") {
      if (!value(text)) return false;
      if (!ParseNumber(text, options.digest) || options.digest < 1) {
        error = "--digest needs a whole number >= 1, got \"" + text + "\"";
        return false;
      }
    } else if (arg == "--record") {
      // File and folder names go straight into their field unchecked; whoever opens them reports a
      // failure. Giving such an option twice keeps the last name.
      if (!value(options.record)) return false;
    } else if (arg == "--replay") {
      if (!value(options.replay)) return false;
    } else if (arg == "--content") {
      if (!value(options.contentDir)) return false;
    } else if (arg == "--data-dir") {
      if (!value(options.dataDir)) return false;
    } else if (arg == "--screenshot") {
      if (!value(options.screenshot)) return false;
    } else if (arg == "--audio-out") {
      if (!value(options.audioOut)) return false;
    } else if (arg == "--lang") {
      if (!value(options.language)) return false;
      // The field already holds the text at this point, which is why the message reads it from
      // there.
      if (!IsLanguageTag(options.language)) {
        error = "--lang needs a language code such as de or pt-BR, got \"" + options.language +
                "\"";
        return false;
      }
    } else if (arg == "--size") {
      if (!value(text)) return false;
      if (!ParseSize(text, options.width, options.height)) {
        error = "--size needs WIDTHxHEIGHT, each from 1 to " + std::to_string(kMaxSide) +
                ", got \"" + text + "\"";
        return false;
      }
    } else {
      error = "unknown option \"" + arg + "\" (see --help)";
      return false;
    }
  }
  // Checked after the loop so that the order of the two options does not matter.
  if (!options.record.empty() && !options.replay.empty()) {
    error = "--record and --replay cannot go together";
    return false;
  }
  return true;
}

// The defaults named in the text are written out by hand, such as 540x960 and seed 1, so changing
// one in AppOptions means changing it here too.
std::string AppOptions::Usage() {
  return "usage: potion-shop [options]\n"
         "  --headless        run without a window (also when there is no display); the\n"
         "                    built-in player plays\n"
         "  --autoplay        let the built-in player play (in a window: watch it play)\n"
         "  --levels N        stop after N days have ended, won or lost (headless default:\n"
         "                    1; window: none)\n"
         "  --frames N        stop after N frames (default: none)\n"
         "  --size WxH        window size in points (default 540x960); the portrait game is\n"
         "                    centred in it\n"
         "  --screenshot FILE write the last frame as a PNG file (also without a display)\n"
         "  --audio-out FILE  write what the run sounds like as a WAV file (16-bit stereo,\n"
         "                    44.1 kHz), frame by frame, the same bytes for the same run;\n"
         "                    in a window the sound goes to the file instead of the speakers\n"
         "  --seed N          seed of the shared random generator and of the built-in\n"
         "                    player's choices and timing (default 1)\n"
         "  --brew HOW        how the built-in player brews: right (what each order wants;\n"
         "                    the default), any (as the ingredients come), miss (never what\n"
         "                    it wants) or a chance P from 0 to 1 of brewing wrong on\n"
         "                    purpose for each customer (drawn from the seed)\n"
         "  --content DIR     load the game's content from DIR\n"
         "  --lang CODE       show the game in this language (en, de, es, fr, ru; default:\n"
         "                    the one chosen in the pause panel, else the device's)\n"
         "  --data-dir DIR    keep saves in DIR instead of the user's data folder\n"
         "  --record FILE     write a recording of the run (its input and frame times)\n"
         "  --replay FILE     replay a recording instead of the window's or the built-in\n"
         "                    player's input, from the recorded progress; exit 2 when it is\n"
         "                    refused, 3 when the replay differs from the recording\n"
         "  --digest N        print a digest of the game's state every N frames (recorded\n"
         "                    with --record, compared with --replay)\n"
         "  --editor          run as in the editor\n"
         "  --help            show this text\n";
}
