/*
 * Checks the typed reads and writes DataManager offers over the settings store: numbers, texts,
 * booleans kept as text, and integer dictionaries kept as JSON text. Many tests write raw text
 * with SetString() and read it through a typed getter, which shows what the parsers accept.
 * Unusable boolean text throws StoredValueError, while dictionary text either reads as empty or
 * throws, depending on how it is malformed.
 */
#include <gtest/gtest.h>

#include <string>

#include "player/DataManager.h"
#include "support/HeadlessFixture.h"

namespace {

using IntDictionary = DataManager::IntDictionary;

class DataManagerTest : public testsupport::HeadlessTest {};

TEST_F(DataManagerTest, NativeValuesRoundTripAndDefaultWhenAbsent) {
  EXPECT_EQ(DataManager::GetInt("i", 7), 7);
  EXPECT_FLOAT_EQ(DataManager::GetFloat("f", 1.5f), 1.5f);
  EXPECT_EQ(DataManager::GetString("s", "d"), "d");
  EXPECT_EQ(DataManager::GetString("s"), "");

  DataManager::SetInt("i", -42);
  DataManager::SetFloat("f", 3.25f);
  DataManager::SetString("s", " text ");
  EXPECT_EQ(DataManager::GetInt("i", 7), -42);
  EXPECT_FLOAT_EQ(DataManager::GetFloat("f", 1.5f), 3.25f);
  EXPECT_EQ(DataManager::GetString("s", "d"), " text ");
}

TEST_F(DataManagerTest, BooleansAreStoredAsTextAndParsedLeniently) {
  DataManager::SetBool("b", true);
  EXPECT_EQ(DataManager::GetString("b"), "True");
  // The default is the opposite of the stored value, so a read that fell back to it would fail
  // here.
  EXPECT_TRUE(DataManager::GetBool("b", "False"));
  DataManager::SetBool("b", false);
  EXPECT_EQ(DataManager::GetString("b"), "False");
  EXPECT_FALSE(DataManager::GetBool("b", "True"));

  // Letter case and surrounding white space do not matter, though SetBool() itself writes only
  // "True" or "False".
  const struct {
    const char* text;
    bool value;
  } texts[] = {{"false", false}, {" TRUE\n", true}, {"tRuE", true}, {"\tFalse ", false}};
  for (const auto& t : texts) {
    DataManager::SetString("b", t.text);
    EXPECT_EQ(DataManager::GetBool("b", "False"), t.value) << t.text;
  }
  // The default is text as well and goes through the same lenient parsing.
  EXPECT_TRUE(DataManager::GetBool("absent", "true"));
}

TEST_F(DataManagerTest, NonBooleanTextIsAnError) {
  DataManager::SetString("b", "yes");
  EXPECT_THROW(DataManager::GetBool("b", "False"), StoredValueError);
  DataManager::SetString("b", "1");
  EXPECT_THROW(DataManager::GetBool("b", "False"), StoredValueError);
  // With the key absent the default is parsed, and an empty one is no boolean, so even this read
  // throws.
  EXPECT_THROW(DataManager::GetBool("absent", ""), StoredValueError);
}

TEST_F(DataManagerTest, DictionariesAreWrittenCompactAndReadBack) {
  const struct {
    IntDictionary dict;
    const char* text;
  } cases[] = {
      {{}, "{}"},
      {{{101, 2}, {205, 1}}, R"({"101":2,"205":1})"},
      {{{-7, -12}, {0, 0}}, R"({"-7":-12,"0":0})"},
      {{{INT32_MIN, INT32_MAX}}, R"({"-2147483648":2147483647})"},
  };
  for (const auto& c : cases) {
    DataManager::SetIntDictionary("d", c.dict);
    EXPECT_EQ(DataManager::GetString("d"), c.text);
    EXPECT_EQ(DataManager::GetIntDictionary("d"), c.dict) << c.text;
  }
}

TEST_F(DataManagerTest, DictionaryReadAcceptsOtherIntegerForms) {
  // Keys and quoted values may carry spaces, and a key may carry a plus sign. Bare numbers may be
  // written 5.0 or 1e2 as long as they are whole. When a key repeats, the last value wins, even if
  // the spellings differ: "1" and " 1" are both key 1, which ends as 5.
  const struct {
    const char* text;
    IntDictionary dict;
  } cases[] = {
      {R"({"7":"12"})", {{7, 12}}},   {R"({" 7 ":" -12 "})", {{7, -12}}}, {R"({"+3":5.0})", {{3, 5}}},
      {R"({"1":1e2})", {{1, 100}}},   {R"({"1":2,"1":3})", {{1, 3}}},     {R"({"1":7," 1":5})", {{1, 5}}},
      {" {\"1\" : 2}\r\n", {{1, 2}}},
  };
  for (const auto& c : cases) {
    DataManager::SetString("d", c.text);
    EXPECT_EQ(DataManager::GetIntDictionary("d"), c.dict) << c.text;
  }
}

TEST_F(DataManagerTest, DictionaryTextFailingTheCheckReadsEmptyAndStaysStored) {
  EXPECT_TRUE(DataManager::GetIntDictionary("absent").empty());
  // The check is strict about the start of the text: a leading tab reads as empty, while the
  // leading space in the test above is accepted. Reading does not repair or erase what is stored.
  for (const char* text : {"", "garbage", R"({"a":"b})", "\t{\"1\":1}", "[1]]"}) {
    DataManager::SetString("d", text);
    EXPECT_TRUE(DataManager::GetIntDictionary("d").empty()) << text;
    EXPECT_EQ(DataManager::GetString("d"), text);
  }
}

TEST_F(DataManagerTest, DamagedOrForeignDictionaryTextIsAnErrorNamingKeyAndText) {
  // These get past the check and fail afterwards, so they throw instead of reading as empty. Among
  // them are an array, keys that are no integers, and 2147483648, one more than a 32-bit int
  // holds. The quoted "5.0" fails although the bare number 5.0 is accepted.
  for (const char* text : {"[1,2]", R"({"a":1})", R"({"1":5.5})", R"({"1":"x"})", R"({"1":true})",
                           R"({"1":null})", R"({"1":{"2":3}})", R"({"1":2147483648})", R"({"99999999999":1})",
                           R"({"1":"5.0"})", "{a:1}", R"({"1":1,})"}) {
    DataManager::SetString("fruits", text);
    try {
      DataManager::GetIntDictionary("fruits");
      // Reached only when nothing was thrown; it records the failure and lets the loop go on to
      // the next text.
      ADD_FAILURE() << "no error for " << text;
    } catch (const StoredValueError& e) {
      EXPECT_EQ(e.key(), "fruits");
      EXPECT_EQ(e.text(), text);
      EXPECT_NE(std::string(e.what()).find(text), std::string::npos);
    }
  }
}

TEST_F(DataManagerTest, ClearDataRestoresEveryDefault) {
  DataManager::SetInt("i", 1);
  DataManager::SetFloat("f", 2);
  DataManager::SetString("s", "x");
  DataManager::SetBool("b", true);
  DataManager::SetIntDictionary("d", {{1, 2}});
  DataManager::SetString("ab_test_data", "{}");
  DataManager::ClearData();
  // Each default differs from the value stored above, so getting it back proves the stored one is
  // gone.
  EXPECT_EQ(DataManager::GetInt("i", 9), 9);
  EXPECT_FLOAT_EQ(DataManager::GetFloat("f", 9), 9);
  EXPECT_EQ(DataManager::GetString("s", "z"), "z");
  EXPECT_FALSE(DataManager::GetBool("b", "False"));
  EXPECT_TRUE(DataManager::GetIntDictionary("d").empty());
  // HasKey() asks the store itself, so a value left behind cannot pass for a default.
  EXPECT_FALSE(settings().HasKey("ab_test_data"));
}

TEST_F(DataManagerTest, WritesSurviveARestart) {
  DataManager::SetIntDictionary("d", {{3, 4}});
  DataManager::SetBool("b", true);
  // No save call comes between the writes and the reopening, so the setters alone must be enough
  // to keep the values.
  ReopenSettings();
  EXPECT_EQ(DataManager::GetIntDictionary("d"), (IntDictionary{{3, 4}}));
  EXPECT_TRUE(DataManager::GetBool("b", "False"));
}

}  // namespace
