/*
 * Checks the rules the player manager applies to time and balances: the daily reset, the ball
 * refill, the coin-brick allowance, the rating prompt and the rounding of coins. Many tests store
 * a prepared record, restart the game and look at what the start-up catch-up made of it; others
 * drive a running manager through the fake clock and stepped frames. Clock and game time are
 * separate, and the refill uses both: its stamp is clock time, its countdown runs on game ticks.
 * Tests that wait therefore move the two together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PlayerFixture.h"
#include "common/GameTool.h"
#include "common/RandomObject.h"
#include "common/UIPanelName.h"
#include "player/DataManager.h"
#include "player/HudCoinController.h"
#include "player/PlayerData.h"
#include "ui/UIManager.h"

namespace {

// A record stored before the game starts.
PlayerData StoredRecord(int64_t boundary) {
  // The boundary is the moment after which the daily reset is due. With 30 balls the supply is at
  // its cap, so the refill does not interfere unless a test changes mBall.
  PlayerData d;
  d.createTimestamp = boundary - 86400;
  d.addLoginDayTimestamp = boundary;
  d.mBall = 30;
  return d;
}

// At the exact boundary nothing happens yet, one second later the day goes from 1 to 2, and after
// more than three days away it is still only 2, because missed days are not counted one by one.
TEST_F(PlayerTest, DailyResetRunsOnceAfterTheBoundaryHoweverManyDaysPassed) {
  struct Case {
    int64_t offsetFromBoundary;
    int expectedDay;
  } cases[] = {{0, 1}, {1, 2}, {3 * 86400 + 5, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offsetFromBoundary);
    const int64_t boundary = kStartLocalTime - c.offsetFromBoundary;
    PlayerData d = StoredRecord(boundary);
    d.slotsTodayTimes = 4;
    d.spinTodayTimes = 2;
    d.mRecoverBallTimes = 3;
    d.mTodayLimitSkillTimes = {{1, 1}};
    d.SynchronousData();
    PlayerManager& m = RestartGame();
    EXPECT_EQ(m.GetPalyerLoginDay(), c.expectedDay);
    if (c.expectedDay == 2) {
      // The next boundary is the midnight after now, not the old boundary plus a day, which could
      // still lie in the past.
      EXPECT_EQ(m.mPlayerData.addLoginDayTimestamp, kMidnight + 86400);
      EXPECT_EQ(m.GetPlayerSlotsTodayTimes(), 0);
      EXPECT_EQ(m.GetPlayerSpinTodayTimes(), 0);
      EXPECT_EQ(m.GetRecoverBallTimes(), 30);
      EXPECT_EQ(m.GetTodayLimitSkillTime(1), 0);
    } else {
      EXPECT_EQ(m.GetPlayerSlotsTodayTimes(), 4);
    }
  }
}

// The stored day is the one before the reset, and the allowance is worked out for the day after
// it. A stored 14 becomes day 15 and gets nothing, while 13 becomes day 14 and still gets 10000.
TEST_F(PlayerTest, DailyResetComputesTheCoinBrickAllowance) {
  struct Case {
    int dayBefore;
    float coin;
    int allowance;
  } cases[] = {{1, 100, 39600}, {1, 130, 39800}, {1, 2500, 0}, {14, 50, 0}, {13, 195, 10000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dayBefore);
    PlayerData d = StoredRecord(kStartLocalTime - 10);
    d.loginDay = c.dayBefore;
    d.mCoin = c.coin;
    d.SynchronousData();
    EXPECT_EQ(RestartGame().mPlayerData.mCurTodayCoinBrick, c.allowance) << "coin " << c.coin;
  }
}

// The count becomes 30 minus the balls still missing, one for each started 300 seconds ahead. A
// stamp 1000 s ahead means 4 missing, hence 26. A stamp that has been reached gives 60 if the
// supply was below the cap, but a supply already at 30 stays as it is.
TEST_F(PlayerTest, CatchUpRebuildsTheBallCountFromTheStamp) {
  struct Case {
    int ball;
    int64_t stampFromNow;
    int expected;
  } cases[] = {{10, 1000, 26},
               {12, -5, 60},
               {30, -5, 30},
               {0, 0, 60},
               {29, 1, 29},
               // A stamp further ahead than the missing balls explain (a clock set back, or a
               // record whose rewards pushed it later) lowers nothing.
               {5, 300 * 40, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ball);
    // The day boundary is 100 s ahead, so no daily reset mixes with the catch-up.
    PlayerData d = StoredRecord(kStartLocalTime + 100);
    d.mBall = c.ball;
    d.recoverBallTimestamp = kStartLocalTime + c.stampFromNow;
    d.SynchronousData();
    EXPECT_EQ(RestartGame().GetPlayerBall(), c.expected);
  }
}

// The supply over restarts, gains, losses, the cap and clock jumps: a restart never takes balls,
// a clock set back adds none, and the ball being refilled keeps its countdown.
TEST_F(PlayerTest, BallSupplyIsKeptAcrossRestartsAndClockChanges) {
  // Change calls ChangeBall. Wait moves clock and game time together, as when the game is open;
  // Clock moves the wall clock alone, as for time away or a changed device clock.
  enum Do { Change, Wait, Clock, Restart };
  struct Op {
    Do what;
    int64_t value = 0;
  };
  // `ahead`: the refill stamp minus now; kFull: the supply is full and the countdown idles.
  static constexpr int64_t kFull = -1;
  // For example, 10 balls are 20 short of the cap, so the stamp is 6000 s ahead. After 1000 s away
  // 5000 s remain, which is 17 started intervals, so the restart finds 13 balls.
  struct Case {
    const char* name;
    int start;
    std::vector<Op> ops;
    int ball;
    int64_t ahead;
  } cases[] = {
      {"a reward survives a restart", 10, {{Change, 5}, {Restart}}, 15, 4500},
      {"a refilled ball survives a restart", 28, {{Wait, 300}, {Restart}}, 29, 299},
      {"a drop at the cap is saved with its stamp", 30, {{Change, -1}, {Restart}}, 29, 300},
      {"a clock set back adds nothing and takes nothing", 25, {{Clock, -3 * 3600}, {Restart}}, 25, 1500},
      {"the refill goes on after a clock set back",
       25,
       {{Clock, -3 * 3600}, {Restart}, {Wait, 300}},
       26,
       1199},
      {"time away earns its balls", 10, {{Clock, 1000}, {Restart}}, 13, 5000},
      {"a restart keeps the countdown", 28, {{Wait, 100}, {Restart}}, 28, 500},
      {"a loss keeps the countdown", 28, {{Wait, 100}, {Change, -1}}, 27, 800},
      {"a gain keeps the countdown", 20, {{Wait, 100}, {Change, 5}, {Restart}}, 25, 1400},
      {"a gain past the cap ends the refill", 28, {{Wait, 100}, {Change, 5}, {Wait, 400}}, 33, kFull},
      {"a full refill while away gives the restart fill", 29, {{Clock, 301}, {Restart}}, 60, kFull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier cases move the clock, so each one starts again from the same time.
    engine::Clock::SetFake(kStartLocalTime);
    PlayerManager* m = &RestartGame();
    // Starting at the cap and dropping through ChangeBall also sets the stamp, 300 s for each
    // missing ball; setting the lower count directly would leave the stamp unrelated to it.
    m->SetPlayerBall(30);
    m->ChangeBall(c.start - 30);
    for (const Op& op : c.ops) {
      switch (op.what) {
        case Change:
          m->ChangeBall(static_cast<int>(op.value));
          break;
        case Wait:
          // Steps of one second keep the game-time ticks close to the wall clock.
          for (int64_t s = 0; s < op.value; ++s) {
            AdvanceClock(1);
            AdvanceSeconds(1);
          }
          break;
        case Clock:
          AdvanceClock(op.value);
          break;
        case Restart:
          m = &RestartGame();
          break;
      }
    }
    EXPECT_EQ(m->GetPlayerBall(), c.ball);
    if (c.ahead == kFull) {
      // Gives the tick a second to see the full supply and set the idle value.
      AdvanceSeconds(1);
      EXPECT_EQ(m->GetTimerCount(), -1);
    } else {
      // A refill ends on game-time ticks, which run a second or two ahead of the wall clock over
      // five minutes of frames.
      const int64_t ahead = m->GetRecoverBallTimestamp() - engine::Clock::LocalNow();
      EXPECT_NEAR(ahead, c.ahead, 2);
      if (c.ops.back().what == Restart) {
        StepFrames(1);  // the first tick: the countdown of the ball being refilled goes on
        // The first tick has already taken one second off. Subtracting before the modulo matters
        // at whole intervals: 600 s ahead gives 599 % 300 = 299, whereas 600 % 300 - 1 would give
        // -1, the idle value.
        EXPECT_EQ(m->GetTimerCount(), (ahead - 1) % 300);
      }
    }
  }
}

TEST_F(PlayerTest, ChangeBallMovesTheRefillStamp) {
  PlayerManager& m = StartGame();
  m.SetPlayerBall(29);
  m.SetRecoverBallTimestamp(kStartLocalTime + 50);
  m.ChangeBall(-1);
  // The old stamp was 50 s ahead and one more missing ball adds 300, so the countdown already
  // running is kept.
  EXPECT_EQ(m.GetRecoverBallTimestamp(), kStartLocalTime + 350);
  EXPECT_EQ(m.GetUsedBallCount(), 1);

  m.SetPlayerBall(30);
  m.ChangeBall(-1);
  // Leaving the cap starts a new countdown from now; the leftover stamp 350 s ahead is not added
  // to.
  EXPECT_EQ(m.GetRecoverBallTimestamp(), kStartLocalTime + 300);

  m.SetPlayerBall(0);
  m.ChangeBall(30);  // reaches the cap: stamp untouched
  EXPECT_EQ(m.GetRecoverBallTimestamp(), kStartLocalTime + 300);
  // The two losses count as used balls, the gain of 30 does not.
  EXPECT_EQ(m.GetUsedBallCount(), 2);
}

TEST_F(PlayerTest, RefillTickAddsABallEveryIntervalWhileBelowTheCap) {
  PlayerManager& m = StartGame();
  m.SetPlayerBall(30);
  m.ChangeBall(-2);  // 28 balls, stamp now + 600
  StepFrames(1);     // first tick: the countdown starts at 300
  EXPECT_EQ(m.GetTimerCount(), 299);
  // The first frame took one second off the 300, so 299 more complete the first ball; the next one
  // takes the full 300.
  for (int s = 0; s < 299; ++s) {
    AdvanceClock(1);
    AdvanceSeconds(1);
  }
  EXPECT_EQ(m.GetPlayerBall(), 29);
  for (int s = 0; s < 300; ++s) {
    AdvanceClock(1);
    AdvanceSeconds(1);
  }
  EXPECT_EQ(m.GetPlayerBall(), 30);
  AdvanceClock(1);
  AdvanceSeconds(2);
  EXPECT_EQ(m.GetTimerCount(), -1);  // full: idle
  EXPECT_EQ(m.GetPlayerBall(), 30);
}

// Before day 15 a balance of up to 100 gives 1000 whatever the stored allowance; above 100 the
// stored allowance decides. From day 15 on the result is 0 even with no coins.
TEST_F(PlayerTest, CoinBrickAllowanceFollowsDayAndBalance) {
  PlayerManager& m = StartGame();
  m.SetPlayerPutInCoinBrick(0);
  struct Case {
    int day;
    float coin;
    int expected;
  } cases[] = {{1, 50, 1000}, {1, 119.5f, 0}, {1, 101, 77}, {15, 0, 0}, {20, 0, 0}, {14, 100, 1000}};
  for (const Case& c : cases) {
    m.mPlayerData.loginDay = c.day;
    m.mPlayerData.mCoin = c.coin;
    // 77 is a marker value that can only come from the stored allowance; the other cases store 0.
    m.mPlayerData.mCurTodayCoinBrick = c.expected == 77 ? 77 : 0;
    EXPECT_EQ(m.GetPlayerCanPutCoinBrick(), c.expected) << "day " << c.day << " coin " << c.coin;
  }
}

TEST_F(PlayerTest, RatePromptComesBackAfterLocalMidnights) {
  PlayerManager& m = StartGame();
  EXPECT_TRUE(m.CanRate());  // never rated, never closed

  // A closed prompt returns at the next local midnight, here 12 hours later, not after a full day.
  m.SetRateSkipTimestamp(kStartLocalTime);
  EXPECT_FALSE(m.CanRate());
  AdvanceClock(12 * 3600 - 1);  // 23:59:59
  EXPECT_FALSE(m.CanRate());
  AdvanceClock(1);  // midnight
  EXPECT_TRUE(m.CanRate());

  // Three stars given at 23:59 of a day: back at 00:00 two days later.
  const int64_t givenAt = kMidnight + 2 * 86400 + 86340;
  m.SetPlayerRate(3);
  m.SetRateTimestamp(givenAt);
  // The rating falls on day 2 at 23:59, so the prompt is due when day 4 begins, little more than
  // 24 hours later. One second earlier it must still be refused.
  engine::Clock::SetFake(kMidnight + 4 * 86400 - 1);
  EXPECT_FALSE(m.CanRate());
  engine::Clock::SetFake(kMidnight + 4 * 86400);
  EXPECT_TRUE(m.CanRate());

  // A five-star rating ends the prompt for good; 400 days later it is still refused.
  m.SetPlayerRate(5);
  engine::Clock::SetFake(kMidnight + 400 * 86400);
  EXPECT_FALSE(m.CanRate());
}

TEST_F(PlayerTest, RatePromptIsAskedForWhenCoinsReach26) {
  PlayerManager& m = StartGame();
  auto& panel = scene().CreateGameObject(UIPanelName::UI_PANEL_RATE).AddComponent<BaseUIPanel>();
  UIManager::Instance()->Init();
  // Quarter coins are exact in binary, so 25.75 and 26 test the threshold without rounding error.
  m.SetPlayerCoin(25.5f);
  m.AddCoin(0.25f);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  m.AddCoin(0.25f);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  m.AddCoin(0.25f);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  // Closed without a rating: the next coin asks again.
  UIManager::Instance()->HideUI(UIPanelName::UI_PANEL_RATE);
  m.AddCoin(0.25f);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  UIManager::Instance()->HideUI(UIPanelName::UI_PANEL_RATE);
  m.SetPlayerRate(5);
  m.AddCoin(1);
  EXPECT_FALSE(panel.gameObject().activeSelf());
}

// 0.05 has no exact float form, and adding it up thousands of times would drift. Counted in cents,
// hit 519 makes 2595 and hit 520 makes 2600, so the prompt comes on exactly that hit; hit 3149
// makes 15745, shown as 157.45.
TEST_F(PlayerTest, TheCashBalanceIsKeptInWholeCents) {
  PlayerManager& m = StartGame();
  auto& panel = scene().CreateGameObject(UIPanelName::UI_PANEL_RATE).AddComponent<BaseUIPanel>();
  UIManager::Instance()->Init();
  for (int hit = 1; hit <= 4000; ++hit) {
    m.AddCoin(0.05f);  // a coin-brick hit
    if (hit == 519) {
      EXPECT_FALSE(panel.gameObject().activeSelf());
    }
    if (hit == 520) {
      EXPECT_EQ(m.GetPlayerCoin(), 26.0f);
      EXPECT_TRUE(panel.gameObject().activeSelf());  // the prompt at 26 comes on the hit that makes 26
    }
    if (hit == 3149) {
      EXPECT_EQ(HudCoinController::CoinText(m.GetPlayerCoin()), "157.45");
    }
  }
  EXPECT_EQ(m.GetPlayerCoin(), 200.0f);
  EXPECT_EQ(m.GetPlayerCoinCents(), 20000);
  m.SetPlayerCoin(1.799999f);
  EXPECT_EQ(GameTool::SimplifyNumber(m.GetPlayerCoin()), "1.8");

  // A balance saved before it was kept in cents loads rounded.
  DataManager::SetFloat(PlayerData::KEY_COIN, 25.99999f);
  EXPECT_EQ(RestartGame().GetPlayerCoin(), 26.0f);
}

TEST_F(PlayerTest, FruitsOrganicAndDailyCounters) {
  PlayerManager& m = StartGame();
  m.AddPlayerFruit(105, 2);
  m.AddPlayerFruit(105, 2);
  m.AddPlayerFruit(999, 1);
  EXPECT_EQ(m.GetPlayerFruitWithID(105), 4);
  // Fruit 999 was not accepted, so 105 is the only entry.
  EXPECT_EQ(m.GetPlayerFruits().size(), 1u);

  m.SetOrganic("non_organic");
  m.SetOrganic("organic");
  // The first value set stays; the later "organic" is ignored.
  EXPECT_EQ(m.GetOrganic(), "non_organic");

  m.AddTodayLimitADSkillTime(6);
  m.AddTodayLimitADSkillTime(6);
  EXPECT_EQ(m.GetTodayLimitADSkillTime(6), 2);
  EXPECT_EQ(m.GetTodayLimitADSkillTime(7), 0);
  EXPECT_EQ(RestartGame().GetPlayerFruitWithID(105), 4);
}

TEST_F(PlayerTest, AdvertisingIdentifierArrivesOnTheMainThreadAndIsKept) {
  PlayerManager& m = StartGame();
  // The identifier is delivered during a frame, so the loop has to step frames as well as sleep.
  // It gives up after about five seconds, and the size check below then fails.
  for (int i = 0; i < 1000 && m.GetIDFA().empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    StepFrames(1);
  }
  const std::string first = m.GetIDFA();
  // 36 characters is the length of a UUID in text form, hyphens included.
  EXPECT_EQ(first.size(), 36u);
  PlayerManager& again = RestartGame();
  for (int i = 0; i < 1000 && again.GetIDFA().empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    StepFrames(1);
  }
  EXPECT_EQ(again.GetIDFA(), first);
}

}  // namespace

namespace {
TEST_F(PlayerTest, WeightedRowsFollowThePlayersCoinBalance) {
  PlayerManager& m = StartGame();
  RandomObject row;
  // Each ratio equals its own number, so the weight returned names the column that was picked.
  // 99.99 still uses the first, and exactly 100 already uses the second.
  row.ratio_1 = 1;
  row.ratio_2 = 2;
  row.ratio_3 = 3;
  row.ratio_4 = 4;
  for (auto [coin, weight] : {std::pair{99.99f, 1}, {100.f, 2}, {160.f, 3}, {190.f, 4}}) {
    m.SetPlayerCoin(coin);
    EXPECT_EQ(row.Weight(), weight) << coin;
  }
}
}  // namespace
