/*
 * Checks the JSON wrappers for lists and dictionaries by comparing exact text and by reading it
 * back. A small row type with default values stands for the list elements. Malformed text and
 * repeated keys must throw, while missing parts read as empty or default.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/Serialization.h"
#include "common/SerializationJson.h"

namespace {

struct Row {
  int id = 0;
  int ratio_1 = 0;
  std::string desc;
  bool operator==(const Row&) const = default;
};
// The WITH_DEFAULT form fills absent keys from a default-constructed Row. The plain form would
// throw on them.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Row, id, ratio_1, desc)

TEST(SerializationTest, ListWrapperRoundTrips) {
  EXPECT_EQ(nlohmann::json(Serialization<Row>()).dump(), R"({"target":[]})");
  EXPECT_TRUE(ReadSerializationList<Row>(R"({"target":[]})").empty());
  EXPECT_TRUE(ReadSerializationList<Row>("{}").empty());

  const std::vector<Row> rows{{1, 5, "one"}, {2, 0, ""}};
  const std::string text = nlohmann::json(Serialization<Row>(rows)).dump();
  // nlohmann::json keeps object keys sorted, so desc comes before id whatever the order of the
  // members.
  EXPECT_EQ(text, R"({"target":[{"desc":"one","id":1,"ratio_1":5},{"desc":"","id":2,"ratio_1":0}]})");
  EXPECT_EQ(ReadSerializationList<Row>(text), rows);
  // Missing fields keep their defaults; unknown ones are ignored.
  EXPECT_EQ(ReadSerializationList<Row>(R"({"target":[{"id":4,"extra":1}]})"), (std::vector<Row>{{4, 0, ""}}));
  EXPECT_THROW(ReadSerializationList<Row>(R"({"target":[)"), nlohmann::json::exception);
}

TEST(SerializationTest, DictionaryWrapperWritesParallelLists) {
  // The entries go in as 3, 1 and come out as 1, 3, because the dictionary is ordered by key.
  Serialization<int, std::string> wrapper({{3, "c"}, {1, "a"}});
  const nlohmann::json j = wrapper;
  EXPECT_EQ(j.dump(), R"({"keys":[1,3],"values":["a","c"]})");
  const auto back = j.get<Serialization<int, std::string>>();
  EXPECT_EQ(back.ToDictionary(), wrapper.ToDictionary());
}

TEST(SerializationTest, DictionaryReadPairsUpToTheShorterList) {
  const auto three =
      nlohmann::json::parse(R"({"keys":[1,2,3],"values":[10,20]})").get<Serialization<int, int>>();
  // Key 3 has no partner in the values list and is dropped without an error.
  EXPECT_EQ(three.ToDictionary(), (std::map<int, int>{{1, 10}, {2, 20}}));
  const auto none = nlohmann::json::parse(R"({"values":[1]})").get<Serialization<int, int>>();
  EXPECT_TRUE(none.ToDictionary().empty());
  // A repeated key is refused, not overwritten. The extra parentheses keep the comma in the
  // template arguments from splitting the macro's arguments.
  EXPECT_THROW((nlohmann::json::parse(R"({"keys":[1,1],"values":[1,2]})").get<Serialization<int, int>>()),
               SerializationError);
}

}  // namespace
