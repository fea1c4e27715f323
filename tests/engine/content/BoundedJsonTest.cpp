#include "engine/content/BoundedJson.h"

#include <algorithm>
#include <ctime>
#include <vector>

using Engine::BoundedJson;

namespace {

std::string ArrayOfEmptyObjects(int count) {
  std::string text = "[";
  for (int i = 0; i < count; ++i)
    text += i == 0 ? "{}" : ",{}";
  return text + "]";
}

double SecondsToRead(const std::string& text) {
  nlohmann::json json;
  BoundedJson::Refusal refusal;
  // The process's own processor time: other programs on a busy machine do not count.
  const std::clock_t start = std::clock();
  EXPECT_TRUE(BoundedJson::Parse(text, json, refusal)) << refusal.ToString();
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// Disturbances only ever add time, so the quickest of several tries is the truest.
double Quickest(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

std::string Nested(int levels, const std::string& inner) {
  return std::string(levels, '[') + inner + std::string(levels, ']');
}

}  // namespace

// Compared with itself rather than a clock, so that it holds on any machine and under the
// sanitizers: twice the objects may cost twice the time, with room for noise, never four. The
// two sizes take turns, after a first reading that only warms the memory up, and the median of
// each decides, so that a slow moment of a shared machine does not.
TEST(BoundedJsonTest, ReadingIsLinearInTheLengthOfAnArrayOfObjects) {
  const std::string once = ArrayOfEmptyObjects(200000), twice = ArrayOfEmptyObjects(400000);
  SecondsToRead(twice);
  std::vector<double> onceTries, twiceTries;
  for (int i = 0; i < 7; ++i) {
    onceTries.push_back(SecondsToRead(once));
    twiceTries.push_back(SecondsToRead(twice));
  }
  const double ratio = Quickest(twiceTries) / Quickest(onceTries);
  EXPECT_LE(ratio, 2.5) << "200k objects: " << Quickest(onceTries)
                        << " s, 400k: " << Quickest(twiceTries) << " s";
  RecordProperty("ratio", std::to_string(ratio));
}

TEST(BoundedJsonTest, ValuesNestAsDeepAsTheLimitAndNoDeeper) {
  nlohmann::json json;
  BoundedJson::Refusal refusal;
  const int limit = BoundedJson::kMaxDepth;
  EXPECT_TRUE(BoundedJson::Parse(Nested(limit, ""), json, refusal)) << refusal.ToString();
  EXPECT_TRUE(BoundedJson::Parse(Nested(limit - 1, "7"), json, refusal)) << refusal.ToString();
  for (const std::string& deeper : {Nested(limit + 1, ""), Nested(limit, "7")}) {
    json = "kept";
    EXPECT_FALSE(BoundedJson::Parse(deeper, json, refusal));
    EXPECT_EQ(refusal.ToString(), "it nests deeper than 256 levels");
    EXPECT_EQ(json, "kept") << "a text that does not read leaves the value alone";
  }
}

// Which of two values of one key a reader takes is up to it; ours takes neither, and says
// where the second one is.
TEST(BoundedJsonTest, AKeyTwiceInOneObjectIsRefusedWhereItIsRepeated) {
  struct Case {
    const char* text;
    const char* where;
  };
  const std::vector<Case> cases = {
      {R"({"a": 1, "a": 1})", "/a"},
      {R"({"levels": [{}, {"name": "x"}, {"name": "a", "size": 2, "name": "b"}]})",
       "/levels/2/name"},
      {R"({"a/b": {"~": [[{"": 1, "": 2}]]}})", "/a~1b/~0/0/0/"},
      {R"([{"x": {"y": 1}, "x": {"y": 1}}])", "/0/x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    nlohmann::json json;
    BoundedJson::Refusal refusal;
    EXPECT_FALSE(BoundedJson::Parse(c.text, json, refusal));
    EXPECT_EQ(refusal.where, c.where);
    const std::string key = nlohmann::json::json_pointer(c.where).back();
    EXPECT_EQ(refusal.why, "the key \"" + key + "\" appears twice");
  }
  nlohmann::json json;
  BoundedJson::Refusal refusal;
  EXPECT_TRUE(BoundedJson::Parse(R"({"a": {"b": 1}, "b": {"a": 2}, "c": [{"a": 3}, {"a": 4}]})",
                                 json, refusal))
      << "the same key in different objects is no repeat";
}

TEST(BoundedJsonTest, WhatPassesTheOtherBoundsIsRefusedForTheWholeText) {
  struct Case {
    const char* what;
    std::string text;
    std::string why;  // its start
  };
  const std::vector<Case> cases = {
      {"not JSON", R"({"a": )", "it is not valid JSON: "},
      {"text after the value", R"({} {})", "it is not valid JSON: "},
      {"a number that overflows", "[1, -1e400]", "it holds a number out of range: "},
      {"a long string", R"(["abcd", "abcde"])", "it holds a string longer than 4 bytes"},
      {"a long key", R"({"abcd": {"abcde": 1}})", "it holds a string longer than 4 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nlohmann::json json;
    BoundedJson::Refusal refusal;
    EXPECT_FALSE(BoundedJson::Parse(c.text, json, refusal, 4));
    EXPECT_EQ(refusal.where, "");
    EXPECT_EQ(refusal.why.rfind(c.why, 0), 0u) << refusal.why;
  }
  nlohmann::json json;
  BoundedJson::Refusal refusal;
  ASSERT_TRUE(BoundedJson::Parse(
      R"({"abcd": ["wxyz", 18446744073709551615, -2, 0.5e3, null, true]})", json, refusal, 4));
  EXPECT_EQ(json.dump(), R"({"abcd":["wxyz",18446744073709551615,-2,500.0,null,true]})");
}
