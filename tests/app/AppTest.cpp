/*
 * Tests the program from its command line to whole headless runs. The option tests call the parser
 * alone and compare its fields and exact error texts. The run tests share a fixture that sends
 * saves to a temporary folder and collects output, errors and log messages, then judge a run by
 * its exit status and by what it printed. Repeating a run with the same seed must give the same
 * text, which is how repeatable play is checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "engine/core/LogCapture.h"
#include "testkit/TempDataDir.h"
#include "tests/support/SourceFolder.h"

namespace {

struct ParseCase {
  std::vector<std::string> args;
  bool ok;
  std::string error;
};

TEST(AppOptionsTest, ParsesTheCommandLine) {
  // The refusals cover separate causes. A missing value and a bad one have different messages, and
  // "-3" after --frames is taken as its value, not as another option. The lower bounds differ too:
  // --levels and --digest refuse 0, while the message for --frames and --seed allows it. "1.5" and
  // "nan" are refused because neither is a chance from 0 to 1.
  const std::vector<ParseCase> cases = {
      {{}, true, ""},
      {{"--headless", "--frames", "30", "--seed", "7", "--content", "c", "--data-dir", "d",
        "--editor"},
       true,
       ""},
      {{"--frames"}, false, "--frames needs a value"},
      {{"--frames", "-3"}, false, "--frames needs a whole number >= 0, got \"-3\""},
      {{"--frames", "12x"}, false, "--frames needs a whole number >= 0, got \"12x\""},
      {{"--seed", "abc"}, false, "--seed needs a whole number >= 0, got \"abc\""},
      {{"--autoplay", "--levels", "3"}, true, ""},
      {{"--levels", "0"}, false, "--levels needs a whole number >= 1, got \"0\""},
      {{"--levels"}, false, "--levels needs a value"},
      {{"--fly"}, false, "unknown option \"--fly\" (see --help)"},
      {{"--brew"}, false, "--brew needs a value"},
      {{"--brew", "1.5"},
       false,
       "--brew needs any, right, miss or a chance from 0 to 1, got \"1.5\""},
      {{"--brew", "nan"},
       false,
       "--brew needs any, right, miss or a chance from 0 to 1, got \"nan\""},
      {{"--brew", "often"},
       false,
       "--brew needs any, right, miss or a chance from 0 to 1, got \"often\""},
      {{"--record", "a.rec", "--digest", "60"}, true, ""},
      {{"--digest", "0"}, false, "--digest needs a whole number >= 1, got \"0\""},
      {{"--record", "a.rec", "--replay", "b.rec"},
       false,
       "--record and --replay cannot go together"},
  };
  for (const ParseCase& c : cases) {
    // Fresh for each case, so no option or error text carries over from the one before.
    AppOptions options;
    std::string error;
    EXPECT_EQ(AppOptions::Parse(c.args, options, error), c.ok) << ::testing::PrintToString(c.args);
    // Checked for accepted lines too, where the error must stay empty.
    EXPECT_EQ(error, c.error);
  }
  // The cases above look only at success and error text; this parse checks that each value reaches
  // its own field.
  AppOptions options;
  std::string error;
  ASSERT_TRUE(AppOptions::Parse({"--frames", "30", "--seed", "7", "--content", "c", "--data-dir",
                                 "d", "--editor", "--autoplay", "--levels", "4"},
                                options, error));
  EXPECT_EQ(options.frames, 30);
  EXPECT_EQ(options.seed, 7u);
  EXPECT_TRUE(options.seedGiven) << "a replay keeps a seed given on its command line";
  EXPECT_EQ(options.contentDir, "c");
  EXPECT_EQ(options.dataDir, "d");
  EXPECT_TRUE(options.editor);
  EXPECT_TRUE(options.autoplay);
  EXPECT_EQ(options.levels, 4);
}

TEST(AppOptionsTest, ASeedIsGivenOnlyByTheSeedOption) {
  AppOptions options;
  std::string error;
  // Other options are given, one of them with a number, to show that they do not mark the seed as
  // given.
  ASSERT_TRUE(AppOptions::Parse({"--brew", "right", "--frames", "3"}, options, error)) << error;
  EXPECT_FALSE(options.seedGiven);
}

TEST(AppOptionsTest, BrewTellsWhetherThePlayerReadsOrdersAndHowOftenItMisses) {
  struct BrewCase {
    const char* text;
    bool readsOrder;
    double missChance;
  };
  // The words and the numbers meet at the ends of the range: "right" equals "0" and "miss" equals
  // "1", both reading the order. Only "any" does not read it, and its miss chance stays 0.
  for (const BrewCase& c :
       {BrewCase{"any", false, 0}, BrewCase{"right", true, 0}, BrewCase{"miss", true, 1},
        BrewCase{"0.25", true, 0.25}, BrewCase{"0", true, 0}, BrewCase{"1", true, 1}}) {
    AppOptions options;
    std::string error;
    ASSERT_TRUE(AppOptions::Parse({"--brew", c.text}, options, error)) << c.text << ": " << error;
    EXPECT_EQ(options.brewing.readsOrder, c.readsOrder) << c.text;
    // Exact comparison works here because 0, 0.25 and 1 all have exact binary forms.
    EXPECT_EQ(options.brewing.missChance, c.missChance) << c.text;
  }
  EXPECT_TRUE(AppOptions().brewing.readsOrder) << "by default it brews what each order wants";
  EXPECT_EQ(AppOptions().brewing.missChance, 0) << "by default it brews what each order wants";
}

class AppRunTest : public ::testing::Test {
 protected:
  // Takes the options by value, so the overrides below do not reach the caller's copy. They
  // replace whatever data folder and headless setting a test chose.
  int Run(AppOptions options) {
    options.dataDir = temp_.Path();
    options.headless = true;  // never a window from a test run on a desktop
    return App(options, out_, err_).Run();
  }
  // A content folder of this test's own, removed with the temporary folder.
  std::filesystem::path ContentFolder() const {
    return std::filesystem::path(temp_.File("content"));
  }
  // What a headless run of a shop below the source tree (a whole game with its loading scene)
  // printed, the built-in player playing one level with this seed from a first start: a day
  // won by an earlier run would otherwise open the map on the next day.
  std::string PlayShop(uint64_t seed, const std::string& folder = "tests/game/flow/content") {
    std::filesystem::remove(temp_.File("savegame.json"));
    AppOptions options;
    options.contentDir = Testing::SourceFolder(folder);
    options.seed = seed;
    // Empties the output of an earlier run, so the returned text belongs to this run alone and can
    // be compared whole. The error stream is not emptied, so it gathers over the test.
    out_.str("");
    // Each run from a first start: a day won moves the saved level on.
    std::filesystem::remove(temp_.File("savegame.json"));
    EXPECT_EQ(Run(options), 0) << err_.str();
    return out_.str();
  }

  Testing::TempDataDir temp_;
  Engine::LogCapture logs_;
  std::ostringstream out_, err_;
};

TEST_F(AppRunTest, TheBuiltInPlayerPlaysALevelHeadlessAndTheSameSeedPlaysItTheSameWay) {
  std::vector<std::string> runs;
  for (const uint64_t seed : {1, 2, 3}) {
    // The first run of each seed is kept, then compared with a second run below and with the
    // neighbouring seeds after the loop.
    runs.push_back(PlayShop(seed));
    // The search starts at ": day 1", leaving whatever the line prints before it unchecked.
    EXPECT_NE(runs.back().find(": day 1 ThreeCustomers: lost, 0/0 coins, 0 stars\n"), std::string::npos)
        << runs.back();
    EXPECT_NE(runs.back().find("summary: 1 days, 0 won, 0 stars, 3 customers served, "), std::string::npos)
        << runs.back();
    EXPECT_EQ(PlayShop(seed), runs.back()) << "seed " << seed;
  }
  EXPECT_NE(runs[0], runs[1]) << "the seed varies the play";
  EXPECT_NE(runs[1], runs[2]) << "the seed varies the play";
  // Each level is checked by itself so that a failure can print its first message. The streamed
  // part is evaluated only when the check fails, so front() is not called on an empty list.
  for (const Engine::LogLevel level :
       {Engine::LogLevel::Warning, Engine::LogLevel::Error, Engine::LogLevel::Exception})
    EXPECT_EQ(logs_.Count(level), 0) << logs_.Messages(level).front();
}

TEST_F(AppRunTest, TheBuiltInPlayerPlaysTheShippedGameTheSameWayForTheSameSeed) {
  const std::string first = PlayShop(4, "content");
  EXPECT_NE(first.find("level 1: Apprentice\n"), std::string::npos) << first;
  // With no --brew it brews right, and so wins the first day.
  EXPECT_NE(first.find(": day 1 The Apprentice: won, 10/10 coins, 3 stars\n"), std::string::npos) << first;
  EXPECT_NE(first.find("summary: 1 days, 1 won, 3 stars, 1 customers served, "), std::string::npos) << first;
  // The whole output must match, not just the summary, so a difference anywhere in the printed
  // play fails the test.
  EXPECT_EQ(PlayShop(4, "content"), first);
  const std::string other = PlayShop(5, "content");
  // Seeds 4 and 5 must print different text although both end in the same result: one day won,
  // three stars and one customer served.
  EXPECT_NE(other, first) << "the seed varies the play";
  EXPECT_NE(other.find("summary: 1 days, 1 won, 3 stars, 1 customers served, "), std::string::npos) << other;
  EXPECT_EQ(logs_.Count(Engine::LogLevel::Warning) + logs_.Count(Engine::LogLevel::Error) +
                logs_.Count(Engine::LogLevel::Exception),
            0);
}

TEST_F(AppRunTest, PlaysTheShippedContentFromLoadingToMain) {
  AppOptions options;
  // Ten frames must be enough to leave the Loading scene and start Main, as both starts are looked
  // for in the output.
  options.frames = 10;
  ASSERT_EQ(Run(options), 0) << err_.str();
  const std::string out = out_.str();
  EXPECT_NE(out.find("scene \"Loading\" started"), std::string::npos) << out;
  EXPECT_NE(out.find("scene \"Main\" started"), std::string::npos) << out;
  EXPECT_NE(out.find("stopped after 10 frames"), std::string::npos) << out;
  // Warnings are not counted here, unlike in the tests that play a level.
  EXPECT_EQ(logs_.Count(Engine::LogLevel::Error) + logs_.Count(Engine::LogLevel::Exception), 0);
}

TEST_F(AppRunTest, BrokenContentExitsWithStatusTwoNamingEveryProblem) {
  const std::filesystem::path folder = ContentFolder();
  // Makes the missing parent folders as well, since the data folder does not exist until something
  // creates it.
  std::filesystem::create_directories(folder / "scenes");
  // The file holds two separate mistakes, an unknown component class in the first object and a
  // text layer in the second. Both must be reported from one run, so loading may not stop at the
  // first. The unnamed stream closes at the end of this statement, which puts the text on disk
  // before the run reads it.
  std::ofstream(folder / "scenes" / "Loading.json")
      << R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]},
      {"name": "B", "layer": "x"}]})";
  AppOptions options;
  options.contentDir = folder.string();
  EXPECT_EQ(Run(options), 2);
  const std::string err = err_.str();
  EXPECT_NE(
      err.find(
          "scenes/Loading.json: /objects/0/components/0/type: unknown component class \"Nope\""),
      std::string::npos)
      << err;
  EXPECT_NE(err.find("scenes/Loading.json: /objects/1/layer: expected an integer, got \"x\""),
            std::string::npos)
      << err;
}

TEST_F(AppRunTest, ContentWithoutTheLoadingSceneExitsWithStatusTwo) {
  const std::filesystem::path folder = ContentFolder();
  // The folder exists but is empty, so the run must fail for want of the scene, not of the folder.
  std::filesystem::create_directories(folder);
  AppOptions options;
  options.contentDir = folder.string();
  EXPECT_EQ(Run(options), 2);
  EXPECT_NE(err_.str().find("the content has no scene \"Loading\""), std::string::npos);
}

}  // namespace
