// The AD skill offer and the eight effects, on the real game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "board/GameCanvasController.h"
#include "common/GameTool.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "player/PendingRewards.h"
#include "player/PlayerManager.h"
#include "pots/MovePotController.h"
#include "pots/SkillManager.h"
#include "ui/GameSceneFixture.h"

namespace {

// Works on the live managers of the scene that the base fixture builds, so offers, timers and
// player values here are the game's own, not mocks.
class ADSkillsTest : public GameSceneTest {
 protected:
  SkillManager& skills() { return *SkillManager::Instance(); }
  PlayerManager& player() { return *PlayerManager::Instance(); }
  // The parameters are ordered by how often the tests need them, not as in ADSkill: buff comes
  // last here but third in the struct. Row(1, 3, 7) has ratio 3 and ratio_1 7.
  static ADSkill Row(int id, int ratio, int ratio_1 = 0, int limit = 0, int buff = 0) {
    return {id, ratio, buff, ratio_1, limit, ""};
  }
  // Past the scripted offers, with this table.
  void DrawnOffersFrom(std::vector<ADSkill> rows) {
    // Four offers are scripted, so a count of 4 makes the next one a weighted draw from the table.
    player().SetPlayerADSkillTimes(4);
    skills().mADSkillList = std::move(rows);
  }
  // Returns the current skill after the update. When the draw finds nothing this is still the
  // previous skill, so an unchanged id means no offer.
  int Offer() {
    skills().UpdateAdSkill();
    return skills().mAdSkillID;
  }
};

TEST_F(ADSkillsTest, TheFirstFourOffersAreFiveOneTwoFourOncePerPlayerAndTheFifthIsNeverFour) {
  EXPECT_EQ(skills().mAdSkillID, 5);  // made on the first frame
  EXPECT_EQ(Offer(), 1);
  // The script goes on where it stood after a restart.
  RestartScene();
  // Settings are reopened before the scene is rebuilt, so the position in the script has to come
  // from what was stored. The single frame afterwards makes the next offer, skill 2.
  ReopenSettings();
  scene::BuildGameScene(scene());
  StepFrames(1);
  EXPECT_EQ(skills().mAdSkillID, 2);
  EXPECT_EQ(Offer(), 4);
  EXPECT_EQ(player().GetPlayerADSkillTimes(), 4);
  for (int i = 0; i < 200; ++i) {
    // Puts skill 4 back as the current one before each draw. Clearing the daily counts keeps the
    // other skills available; with no candidate left the id would stay at 4 and the check would
    // fail.
    skills().mAdSkillID = 4;
    player().ClearTodayLimitADSkillTimes();
    EXPECT_NE(Offer(), 4);
  }
  EXPECT_EQ(player().GetPlayerADSkillTimes(), 4);
}

TEST_F(ADSkillsTest, WeightsComeFromRatioBelowACoinBalanceOf190AndFromRatio1From190) {
  const ADSkill row = Row(1, 3, 7);
  player().SetPlayerCoin(189.99f);
  EXPECT_EQ(skills().GetADSkillConfigRatio(&row), 3);
  player().SetPlayerCoin(190.0f);
  EXPECT_EQ(skills().GetADSkillConfigRatio(&row), 7);
  EXPECT_EQ(skills().GetADSkillConfigRatio(nullptr), 0);
  // The balance is still 190, so ratio_1 applies and the sum is 7 - 2 = 5. With ratio it would be
  // 3 - 2 = 1.
  EXPECT_EQ(skills().GetADSkillRatioCount({Row(1, 3, 7), Row(2, -2, -2)}), 5);  // negative ones count
}

// Skill 4 is current and thus left out of the draw. By ratio, the candidates then weigh 0, 5 - 10
// = -5, and 0, all below 1, so the id has to stay at 4.
TEST_F(ADSkillsTest, ADrawWhoseCandidatesWeighLessThanOneOffersNothing) {
  const struct {
    const char* what;
    std::vector<ADSkill> rows;
  } cases[] = {{"only the current skill", {Row(4, 10)}},
               {"negative weights", {Row(4, 10), Row(1, 5), Row(2, -10)}},
               {"all zero", {Row(1, 0), Row(2, 0)}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DrawnOffersFrom(c.rows);
    skills().mAdSkillID = 4;
    EXPECT_EQ(Offer(), 4);
  }
}

// Both weights are 50, so the coin balance does not matter. Skill 1 may be offered once a day, and
// 60 draws make it all but certain to come up; after that only 2 and 3 are left to alternate. No
// skill is used, so the count must rise with the offer itself.
TEST_F(ADSkillsTest, DailyLimitsCountOffersUsedOrNotAndTheCurrentSkillIsNeverACandidate) {
  DrawnOffersFrom({Row(1, 50, 50, 1), Row(2, 50, 50), Row(3, 50, 50)});
  std::vector<int> offers;
  for (int i = 0; i < 60; ++i) offers.push_back(Offer());
  EXPECT_EQ(std::count(offers.begin(), offers.end(), 1), 1);
  EXPECT_EQ(player().GetTodayLimitADSkillTime(1), 1);
  for (size_t i = 1; i < offers.size(); ++i) EXPECT_NE(offers[i], offers[i - 1]) << i;
  EXPECT_EQ(skills().GetFilterADSkill().size(), 1u);  // skill 1 spent, the current one left out
}

TEST_F(ADSkillsTest, TokenDoublingEndsSixtySecondsAfterTheFirstUseEvenWhenUsedAgain) {
  skills().UseADSkillWithID(1);
  EXPECT_EQ(skills().mTokenUpBuffMultiple, 2);
  AdvanceSeconds(30);
  skills().UseADSkillWithID(1);
  AdvanceSeconds(29.8);
  EXPECT_EQ(skills().mTokenUpBuffMultiple, 2);
  AdvanceSeconds(0.4);
  EXPECT_EQ(skills().mTokenUpBuffMultiple, 1);
}

TEST_F(ADSkillsTest, BouncyBallsAddTenPerUseAndCarryOver) {
  skills().UseADSkillWithID(5);
  skills().UseADSkillWithID(5);
  EXPECT_EQ(skills().mBouncinessBallCount, 20);
  // Creating a ball uses up one of the stored bouncy balls, so 20 becomes 19.
  GameTool::GetGameCanvasController()->CreateBall({0, 0});
  EXPECT_EQ(skills().mBouncinessBallCount, 19);
}

TEST_F(ADSkillsTest, BallRainDropsTenFreeBallsOneEveryOneAndAHalfSeconds) {
  GameCanvasController& board = *GameTool::GetGameCanvasController();
  const int stock = player().GetPlayerBall();
  std::vector<engine::Ref<engine::GameObject>> seen;
  std::vector<double> created;
  // Notes the game time at which a ball first appears among the board's children. It has to run
  // after every frame, or the recorded times would be late.
  auto look = [&] {
    for (engine::GameObject* child : board.gameObject().children()) {
      if (child->destroyed() || child->name() != GameCanvasController::BALL_NAME) continue;
      const bool known =
          std::any_of(seen.begin(), seen.end(), [&](const auto& r) { return r.get() == child; });
      if (known) continue;
      seen.emplace_back(child);
      created.push_back(engine::Time::time);
    }
  };
  look();
  seen.clear();
  created.clear();
  const double start = engine::Time::time;
  skills().UseADSkillWithID(6);
  look();
  for (int i = 0; i < 20 * 60; ++i) {
    StepFrames(1);
    look();
  }
  ASSERT_EQ(created.size(), 10u);
  // Ball i is due 1.5 * i seconds after the use: the first at 0 and the tenth at 13.5 s. The loop
  // runs well past that, so an eleventh ball would break the count above.
  for (size_t i = 0; i < created.size(); ++i) EXPECT_NEAR(created[i] - start, 1.5 * i, 0.05) << i;
  // The player's stock is unchanged, which is what makes the ten balls free.
  EXPECT_EQ(player().GetPlayerBall(), stock);
}

// Starts both effects together and checks them at 59.9 s and 60.1 s, so each must hold for the
// full minute and then restore its own normal state without disturbing the other.
TEST_F(ADSkillsTest, TheSlowPotAndTheObstacleFreeBoardLastSixtySeconds) {
  GameCanvasController& board = *GameTool::GetGameCanvasController();
  MovePotController& pot = *scene().FindObjectOfType<MovePotController>();
  skills().UseADSkillWithID(4);
  skills().UseADSkillWithID(7);
  EXPECT_FLOAT_EQ(pot.mSpeed, SkillManager::SLOW_POT_SPEED);
  EXPECT_FALSE(board.mRecoverObstacles);
  AdvanceSeconds(59.9);
  EXPECT_FLOAT_EQ(pot.mSpeed, SkillManager::SLOW_POT_SPEED);
  EXPECT_FALSE(board.mRecoverObstacles);
  AdvanceSeconds(0.2);
  EXPECT_FLOAT_EQ(pot.mSpeed, SkillManager::NORMAL_POT_SPEED);
  EXPECT_TRUE(board.mRecoverObstacles);
}

TEST_F(ADSkillsTest, AnAdSkillWhoseVideoEndedInARunThatStoppedFiresAtTheNextStart) {
  // Stands for a reward that was stored when the video ended but not yet paid when the run
  // stopped.
  PendingRewards::Add(PendingRewards::AD_SKILL, 5);
  RestartScene();
  ReopenSettings();
  scene::BuildGameScene(scene());
  StepFrames(1);
  // One frame after the start the reward is still waiting, because a stored skill fires only after
  // STORED_AD_SKILL_DELAY. Skill 5 then adds its ten balls and the stored entry must be gone.
  EXPECT_EQ(skills().mBouncinessBallCount, 0);
  AdvanceSeconds(SkillManager::STORED_AD_SKILL_DELAY + 0.1);
  EXPECT_EQ(skills().mBouncinessBallCount, 10);
  EXPECT_TRUE(PendingRewards::Entries().empty());
  // A further restart must find nothing to pay. The count is 0 again because the bouncy balls
  // themselves do not outlast the run.
  RestartScene();
  ReopenSettings();
  scene::BuildGameScene(scene());
  AdvanceSeconds(3);
  EXPECT_EQ(skills().mBouncinessBallCount, 0);  // paid once
}

}  // namespace
