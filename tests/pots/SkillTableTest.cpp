/*
 * Checks the JSON parsers of the two skill tables, then the SkillManager that holds the parsed
 * rows. The parser tests pass text straight in and look at rows and error. The packaged-table
 * tests use the real assets. The last fixture points the asset root at a scratch folder before the
 * game starts, so a test can leave a table out, write a broken one or replace it between loads,
 * and then read the log and the lists.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "SkillFixture.h"
#include "board/BoardFixture.h"
#include "engine/assets/Assets.h"
#include "pots/SkillTable.h"

namespace {
namespace fs = std::filesystem;

TEST(SkillTableParse, ReadsRowsByFieldNameInFileOrder) {
  const auto table = ParseSkillTable(R"({"target": [
      {"id": 4, "rewardAmount": 0.5, "rewardType": 1, "ratio_1": 10, "ratio_4": -3, "desc": "half",
       "today_limit_times": 2, "extraId": 0, "comment": "ignored"},
      {"id": 2, "rewardType": 0, "skillAmount": 3, "ratio_2": 7.0}]})");
  ASSERT_TRUE(table.ok()) << table.error;
  ASSERT_EQ(table.rows.size(), 2u);
  const Skill& first = table.rows[0];
  EXPECT_EQ(first.id, 4);
  EXPECT_FLOAT_EQ(first.rewardAmount, 0.5f);
  EXPECT_EQ(first.rewardType, 1);
  EXPECT_EQ(first.ratio_1, 10);
  EXPECT_EQ(first.ratio_2, 0);  // missing keys keep their defaults
  EXPECT_EQ(first.ratio_4, -3);
  EXPECT_EQ(first.desc, "half");
  EXPECT_EQ(first.today_limit_times, 2);
  EXPECT_EQ(table.rows[1].skillAmount, 3);
  EXPECT_EQ(table.rows[1].ratio_2, 7);  // a whole number written as a float
}

TEST(SkillTableParse, RejectsTheWholeTableWithWhatIsWrong) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "empty"},
      {"  \n", "empty"},
      {"not json", "not JSON"},
      {R"({"target": [)", "not JSON"},
      {"[]", "top level is array"},
      {R"({"rows": []})", "no `target`"},
      {R"({"target": {"id": 1}})", "no `target`"},
      {R"({"target": [{"id": 1}, 5]})", "row 2: is number"},
      {R"({"target": [{"id": "7"}]})", "row 1: `id` is string, expected an integer"},
      {R"({"target": [{"rewardAmount": "2"}]})", "`rewardAmount` is string, expected a number"},
      {R"({"target": [{"ratio_1": 2.5}]})", "`ratio_1` is a fraction"},
      {R"({"target": [{"ratio_1": true}]})", "`ratio_1` is boolean"},
      {R"({"target": [{"ratio_3": null}]})", "`ratio_3` is null"},
      {R"({"target": [{"id": 4294967296}]})", "`id` is out of the 32-bit integer range"},
      {R"({"target": [{"id": -2147483649}]})", "`id` is out of the 32-bit integer range"},
      {R"({"target": [{"rewardAmount": 1e300}]})", "`rewardAmount` is out of the float range"},
      {R"({"target": [{"desc": 5}]})", "`desc` is number, expected a string"},
  };
  // The error is matched as a fragment. Rows must be empty even if earlier ones were good: in the
  // case with `{"id": 1}, 5` the first row is valid, yet the table is refused, and the message
  // says row 2 because rows are counted from 1.
  for (const auto& c : cases) {
    const auto table = ParseSkillTable(c.text);
    EXPECT_FALSE(table.ok()) << c.text;
    EXPECT_TRUE(table.rows.empty()) << c.text;
    EXPECT_NE(table.error.find(c.error), std::string::npos) << c.text << " gave: " << table.error;
  }
}

TEST(SkillTableParse, ReadsADSkillRows) {
  const auto table = ParseADSkillTable(
      R"({"target": [{"id": 3, "ratio": 14, "buff_time": 0, "ratio_1": 10, "today_limit_times": 8, "desc": "slots"}]})");
  ASSERT_TRUE(table.ok()) << table.error;
  ASSERT_EQ(table.rows.size(), 1u);
  // The expected row is filled by position, so it depends on the order in which ADSkill declares
  // its members: here 14 is ratio and 10 is ratio_1.
  EXPECT_EQ(table.rows[0], (ADSkill{3, 14, 0, 10, 8, "slots"}));
  EXPECT_FALSE(ParseADSkillTable(R"({"target": [{"buff_time": "60"}]})").ok());
}

// The packaged pot table leaves a candidate with a positive weight in every band, even when every
// row with a daily limit is spent.
TEST_F(SkillTest, PackagedTableAlwaysLeavesADrawableSkill) {
  // Uses up the daily limits first: a row with a limit of 3 gets three AddTodayLimitSkillTime
  // calls, and a row with 0 has no limit to spend.
  for (const Skill& s : skills->mSkillList)
    if (s.today_limit_times != 0)
      for (int k = 0; k < s.today_limit_times; ++k) player->AddTodayLimitSkillTime(s.id);
  for (float coin : {0.f, 50.f, 75.f, 100.f, 130.f, 160.f, 175.f, 190.f, 250.f, 10000.f}) {
    SetCoin(coin);
    EXPECT_GE(skills->GetSkillRatioCount(skills->GetFilterSkill()), 1) << "coin " << coin;
    EXPECT_TRUE(skills->CreateSkill().has_value()) << "coin " << coin;
  }
}

TEST_F(SkillTest, PackagedADTableHoldsTheEightSkills) {
  ASSERT_EQ(skills->mADSkillList.size(), 8u);
  // Order matters as well as content: index 0 must hold id 1 and index 7 id 8.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(skills->mADSkillList[static_cast<size_t>(i)].id, i + 1);
}

// The game with its tables under a scratch assets folder; the other assets are the real ones.
class BrokenTableTest : public BoardTest {
 protected:
  void SetUp() override {
    // The real root is read before it is replaced, because the links below and TearDown both need
    // it.
    mRealRoot = engine::Assets::Root();
    // The process id keeps test processes that run side by side out of each other's folder.
    // Clearing it first removes what an aborted run with the same id may have left.
    mRoot = fs::temp_directory_path() / ("brickfall-tables-" + std::to_string(::getpid()));
    fs::remove_all(mRoot);
    fs::create_directories(mRoot / "tables");
    for (const char* dir : {"images", "audio"}) fs::create_directory_symlink(mRealRoot / dir, mRoot / dir);
    // Must come before BoardTest::SetUp, so that what the scene loads while starting already comes
    // from the scratch folder.
    engine::Assets::SetRoot(mRoot);
    BoardTest::SetUp();
  }
  void TearDown() override {
    BoardTest::TearDown();
    engine::Assets::SetRoot(mRealRoot);
    // remove_all deletes the links to images and audio without following them, so the real assets
    // stay.
    fs::remove_all(mRoot);
  }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next load. Opening it truncates the file, so a second Write replaces the first.
    std::ofstream(mRoot / "tables" / name) << text;
  }

  // A member rather than something made in SetUp: it exists before the scene starts and so catches
  // the messages of the first load.
  LogCapture log;
  fs::path mRealRoot, mRoot;
};

TEST_F(BrokenTableTest, GameStartsWithMissingTablesAndItsPotsPayNothing) {
  StartBoard();
  EXPECT_TRUE(log.Has("tables/pot_skills.json not loaded: the file is missing"));
  EXPECT_TRUE(log.Has("tables/ad_skills.json not loaded"));
  EXPECT_TRUE(skills().mSkillList.empty());
  EXPECT_EQ(skills().mPotSkills[0], Skill{});
  ClearBoard();
  // Read after the board is cleared and just before the ball is made, so the later comparison
  // covers this one fall.
  const float coins = pm().GetPlayerCoin(), tokens = pm().GetPlayerToken();
  board().CreateBall({-378, 0});
  AdvanceSeconds(3);
  EXPECT_TRUE(Balls().empty());  // the pot took it
  EXPECT_EQ(pm().GetPlayerCoin(), coins);
  EXPECT_EQ(pm().GetPlayerToken(), tokens);
  EXPECT_TRUE(log.Has("pot 1 keeps its skill 0"));
}

TEST_F(BrokenTableTest, ATableWithAWrongTypeIsNotLoadedAndTheLoadedOneStays) {
  Write("pot_skills.json", R"({"target": [{"id": 1, "ratio_1": "ten"}]})");
  Write("ad_skills.json", "{ not json");
  StartBoard();
  EXPECT_TRUE(log.Has("tables/pot_skills.json not loaded: row 1: `ratio_1` is string"));
  EXPECT_TRUE(log.Has("tables/ad_skills.json not loaded: not JSON"));
  EXPECT_TRUE(skills().mSkillList.empty());

  // The second row has just an id and still loads, since missing keys keep their defaults. The two
  // rows are then the state that the failed load of an empty file must leave alone.
  Write("pot_skills.json", R"({"target": [{"id": 2, "ratio_1": 5}, {"id": 3}]})");
  skills().LoadSkillFromFile();
  ASSERT_EQ(skills().mSkillList.size(), 2u);
  Write("pot_skills.json", "");
  skills().LoadSkillFromFile();
  EXPECT_EQ(skills().mSkillList.size(), 2u);
  EXPECT_TRUE(log.Has("tables/pot_skills.json not loaded: the file is empty"));
}
}  // namespace
