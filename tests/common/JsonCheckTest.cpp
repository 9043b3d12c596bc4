/*
 * Pins down a deliberately lenient JSON check: which malformed texts it lets through, which it
 * refuses, and the error index it reports for them. The smaller steps, trimming with the start
 * test and measuring a nested value, are tested directly as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/JsonCheck.h"

namespace {

TEST(JsonCheckTest, AcceptsTheLenientForms) {
  const char* accepted[] = {
      R"({"a":1})",
      R"({"a":{"b":1}})",
      "[1,2,3]",
      R"(["a","b"])",
      R"([{"a":1},{"b":2}])",
      R"({"a":[{"b":1}]})",
      "{}",
      "[]",
      "{ }",
      "{'a':'b'}",
      "{a:1}",
      R"({"a":"b\"c"})",
      R"({"a":1,})",
      R"({"a":[1,]})",
      R"({"a":})",
      "{:1}",
      R"({"a":1 2})",
      "[1 2]",
      R"({"101":2,"205":1})",
  };
  for (const char* text : accepted) {
    for (const std::string& pad :
         {std::string(), std::string(" "), std::string("\r\n"), std::string(" \n\r ")}) {
      const std::string json = pad + text + pad;
      // Starting from -1 proves that the call writes the index even when it succeeds.
      int errIndex = -1;
      EXPECT_TRUE(JsonCheck::IsJson(json, errIndex)) << json;
      EXPECT_EQ(errIndex, 0) << json;
    }
  }
}

TEST(JsonCheckTest, RefusesWithTheErrorPosition) {
  // An index of 0 doubles as "no position": accepted texts report it, and so do texts refused for
  // their outer form, such as an empty one. The return value alone tells success from failure.
  const struct {
    const char* json;
    int errIndex;
  } refused[] = {
      {"['a']", 1},
      {"[[1,2]]", 1},
      {"[,1]", 1},
      {"[1,,2]", 3},
      {R"(["a",'b'])", 5},
      {R"({"a" 1})", 5},
      {R"({"a""b":1})", 4},
      {R"({"a":"b""c"})", 8},
      {R"({"a":1,"b"})", 10},
      {R"({"a":1}})", 7},
      {"[1]]", 3},
      {R"({"a":"x"y})", 8},
      {R"({"a":[1,2})", 9},
      {"\t{\"a\":1}", 0},
      {R"({"1":1}x)", 0},
      {R"({"a":"b})", 0},
      {"", 0},
      {"{", 0},
      {"x", 0},
      {"  ", 0},
  };
  for (const auto& c : refused) {
    int errIndex = -1;
    EXPECT_FALSE(JsonCheck::IsJson(c.json, errIndex)) << c.json;
    EXPECT_EQ(errIndex, c.errIndex) << c.json;
    EXPECT_FALSE(JsonCheck::IsJson(c.json)) << c.json;
  }
}

TEST(JsonCheckTest, NestedValueThatNeverEndsIsRefusedWithoutLooping) {
  // The nested object's last brace sits inside an open string.
  for (const char* json :
       {R"({"a":{"b":"}})", R"({"a":{"b":"})", R"({"a":[{"b":"x}])", R"({"a":{"b":{"c":"}})"}) {
    EXPECT_FALSE(JsonCheck::IsJson(json)) << json;
  }
}

// A checker that recursed once per level could run out of stack at 100000 levels. Dropping one
// closing brace makes sure that depth isn't simply waved through.
TEST(JsonCheckTest, DeepNestingDoesNotOverflowTheStack) {
  std::string json;
  const int depth = 100000;
  for (int i = 0; i < depth; ++i) json += "{\"a\":";
  json += "1";
  for (int i = 0; i < depth; ++i) json += "}";
  EXPECT_TRUE(JsonCheck::IsJson(json));
  json.pop_back();
  EXPECT_FALSE(JsonCheck::IsJson(json));
}

TEST(JsonCheckTest, StartTestTrimsOnlyLineBreaksAndSpaces) {
  // The text is passed by reference and trimmed in place, so the caller's string changes. A tab
  // isn't trimmed and then fails as the first character.
  std::string text = " \r\n[1]\n ";
  EXPECT_TRUE(JsonCheck::IsJsonStart(text));
  EXPECT_EQ(text, "[1]");
  std::string tabbed = "\t[1]";
  EXPECT_FALSE(JsonCheck::IsJsonStart(tabbed));
  std::string mixed = "{1]";
  EXPECT_FALSE(JsonCheck::IsJsonStart(mixed));
}

TEST(JsonCheckTest, ValueLengthOfALeadingObject) {
  int errIndex = -1;
  // The leading object {"b":1} is 7 characters long and what follows it is ignored. A length of 0
  // means that no end was found.
  EXPECT_EQ(JsonCheck::GetValueLength(R"({"b":1},"c":2})", true, errIndex), 7);
  EXPECT_EQ(errIndex, 0);
  EXPECT_EQ(JsonCheck::GetValueLength(R"({"b":"})", true, errIndex), 0);
  EXPECT_EQ(JsonCheck::GetValueLength("", true, errIndex), 0);
}

}  // namespace
