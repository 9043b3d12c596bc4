// What a stopped spin pays, the re-spin offer, and queued paid re-spins.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/UIPanelName.h"
#include "engine/ui/Text.h"
#include "slots/SlotsFixture.h"
#include "slots/SlotsItemController.h"
#include "slots/SlotsTimesController.h"
#include "ui/UIManager.h"

namespace {

class SlotsPay : public SlotsTest {
 protected:
  // Belongs to the current scene, so StartDayOne has to run before OfferShown() and again after
  // each scene restart.
  engine::GameObject* mOffer = nullptr;

  void StartDayOne() {
    StartOnDay(1);
    mOffer = &UIManager::Instance()->GetUIPanel(UIPanelName::UI_PANEL_AD_SLOTS_AGAIN)->gameObject();
  }
  bool OfferShown() const { return mOffer->activeSelf(); }
  int FlyingPrizes() {
    int n = 0;
    // Prizes already marked as destroyed can still be among the children, so they are left out of
    // the count.
    for (auto* g : board().GetAnimationParentTransform()->gameObject().children())
      n += !g->destroyed() && g->name() == Canvas::SLOTS_REWARD_NAME;
    return n;
  }
  std::string TimesLabel() {
    return scene().FindObjectOfType<SlotsTimesController>()->GetComponent<engine::Text>()->text;
  }
};

TEST_F(SlotsPay, EachSymbolPaysItsPrize) {
  // Each day and spin is a scripted result that yields the wanted symbol. Symbols 10 and 12 are
  // taken from day 2 because the script of day 1 does not contain them.
  const struct {
    int day, spin, symbol;
  } cases[] = {{1, 1, 6}, {1, 2, 1}, {1, 4, 9},  {1, 6, 3}, {1, 7, 8},
               {1, 8, 7}, {1, 9, 5}, {2, 1, 10}, {2, 4, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE("symbol " + std::to_string(c.symbol));
    // A fresh scene for each case keeps the bricks, balls and flying prizes of one symbol out of
    // the counts of the next.
    RestartScene();
    StartDayOne();
    pm().mPlayerData.loginDay = c.day;
    NextSpinIs(c.spin);
    const float coin = pm().GetPlayerCoin();
    const int balls = pm().GetPlayerBall();
    slots().StartSlots(false);
    ASSERT_TRUE(slots().IsMatchReward(c.symbol));
    // Levels count from 1 and the array from 0. The max keeps the index valid for symbols without
    // a fruit level, whose cases below never use the value.
    const int fruit = slots().curPickedFruits[std::max(0, SlotsSymbols::FruitLevel(c.symbol) - 1)];
    const int fruitCount = pm().GetPlayerFruitWithID(fruit);
    // A refill can only run while ten cells are empty; the board is full here.
    const int coinBricks = board().GetItemCountWithTag(Canvas::COIN_TAG);
    // The last of the readings taken while the reels still turn; the prize is the difference from
    // these after payment.
    const int flying = FlyingPrizes();
    ASSERT_TRUE(RunUntilPaid());
    EXPECT_TRUE(RewardSoundPlaying());
    const int addedBricks = board().GetItemCountWithTag(Canvas::COIN_TAG) - coinBricks;
    switch (c.symbol) {
      case 6:
        // This prize clears the board of both tokens and obstacles.
        EXPECT_EQ(board().GetItemCountWithTag(Canvas::TOKEN_TAG) +
                      board().GetItemCountWithTag(Canvas::OBSTACLE_TAG),
                  0);
        break;
      case 1:
        EXPECT_EQ(Balls().size(), 20u);
        break;
      case 9:
        EXPECT_FLOAT_EQ(pm().GetPlayerCoin(), coin + 2);
        EXPECT_EQ(FlyingPrizes(), flying + 1);
        break;
      case 3:
      case 7:
        EXPECT_EQ(pm().GetPlayerFruitWithID(fruit), fruitCount + 1);
        EXPECT_EQ(FlyingPrizes(), flying + 1);
        break;
      case 8:
        // The two balls do not come together: one is there at payment and the second follows
        // within 0.7 seconds.
        EXPECT_EQ(Balls().size(), 1u);
        AdvanceSeconds(0.7);
        EXPECT_EQ(Balls().size(), 2u);
        break;
      case 5:
        EXPECT_EQ(addedBricks, 10);
        break;
      case 10:
        EXPECT_EQ(addedBricks, 20);
        break;
      case 12:
        EXPECT_EQ(pm().GetPlayerBall(), balls + 5);
        EXPECT_EQ(FlyingPrizes(), flying + 1);
        break;
    }
  }
}

TEST_F(SlotsPay, ReSpinOfferFollowsALossOrFruitOfASpinThatWasNotPaidFor) {
  StartDayOne();
  // An offer needs a free spin that lost or won a fruit. The sound depends only on winning, so a
  // paid fruit spin plays it without an offer, and a paid loss gives neither.
  const struct {
    int spin;  // day 1: 3 loses, 6 is a fruit, 4 pays coins
    bool paid, offer, sound;
  } cases[] = {{3, false, true, false},
               {6, false, true, true},
               {4, false, false, true},
               {6, true, false, true},
               {3, true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("spin " + std::to_string(c.spin) + (c.paid ? " paid" : ""));
    AdvanceSeconds(2);  // earlier sounds end
    NextSpinIs(c.spin);
    SpinAndPay(c.paid);
    EXPECT_EQ(RewardSoundPlaying(), c.sound);
    // Still hidden at 0.9 seconds and decided at 1.1, which pins the delay to about one second.
    AdvanceSeconds(0.9);
    EXPECT_FALSE(OfferShown());
    AdvanceSeconds(0.2);
    EXPECT_EQ(OfferShown(), c.offer);
    // Closes the offer, so that the next case does not find it already open.
    UIManager::Instance()->HideUI(UIPanelName::UI_PANEL_AD_SLOTS_AGAIN);
  }
}

TEST_F(SlotsPay, PaidReSpinsAskedForWhileBusyRunOneAfterAnother) {
  StartDayOne();
  NextSpinIs(4);  // a coin prize: no offer in the way
  ASSERT_TRUE(board().StartSlots(false));
  // Both kinds of request return false while the machine is busy, but a free one is dropped and a
  // paid one is queued. Two of each kind of call therefore end with Times() at 2, from the paid
  // calls alone.
  EXPECT_FALSE(board().StartSlots(false));
  EXPECT_EQ(slots().Times(), 0);
  EXPECT_FALSE(board().StartSlots(true));
  EXPECT_FALSE(board().StartSlots(true));
  EXPECT_EQ(slots().Times(), 2);
  EXPECT_EQ(TimesLabel(), "2");

  ASSERT_TRUE(RunUntilPaid());
  EXPECT_TRUE(slots().Watting());
  EXPECT_FALSE(board().StartSlots(false));  // waiting counts as busy
  EXPECT_EQ(slots().Times(), 2);
  // The next queued spin has to start between 0.95 and 1.05 seconds after the payment.
  AdvanceSeconds(0.95);
  EXPECT_FALSE(slots().mStart);
  AdvanceSeconds(0.1);
  EXPECT_TRUE(slots().mStart);
  EXPECT_TRUE(slots().MStartWithAgain());
  EXPECT_FALSE(slots().Watting());
  EXPECT_EQ(slots().Times(), 1);
  EXPECT_EQ(TimesLabel(), "1");
  EXPECT_EQ(pm().GetPlayerSlotsTodayTimes(), 5);  // paid re-spins count and follow the script

  ASSERT_TRUE(RunUntilPaid());
  AdvanceSeconds(1.05);
  // The count drops when a re-spin starts, not when it is paid, so the label is already empty
  // while the last one still turns.
  EXPECT_EQ(slots().Times(), 0);
  EXPECT_EQ(TimesLabel(), "");
  ASSERT_TRUE(RunUntilPaid());
  AdvanceSeconds(1.1);
  EXPECT_FALSE(slots().mStart);
  EXPECT_FALSE(slots().Watting());
  EXPECT_FALSE(OfferShown());  // paid re-spins never earn an offer
  // The free spin was number 4, and the two paid ones were 5 and 6.
  EXPECT_EQ(pm().GetPlayerSlotsTodayTimes(), 6);
}

TEST_F(SlotsPay, PaidReSpinsNotYetPaidOutResumeAfterARestart) {
  StartOnDay(4);
  // Leaves one paid spin running and one queued, neither paid out when the scene goes away.
  ASSERT_TRUE(board().StartSlots(true));
  EXPECT_FALSE(board().StartSlots(true));
  StepFrames(2);
  ReopenSettings();
  RestartScene();
  StartOnDay(4);
  // The interrupted spin counts again along with the queued one, so the player loses neither.
  // Starting the first brings the count to 1.
  EXPECT_EQ(slots().Times(), 2);
  EXPECT_EQ(TimesLabel(), "2");
  EXPECT_TRUE(slots().Watting());
  AdvanceSeconds(1.05);
  EXPECT_TRUE(slots().mStart);
  EXPECT_TRUE(slots().MStartWithAgain());
  EXPECT_EQ(slots().Times(), 1);
  ASSERT_TRUE(RunUntilPaid());
  AdvanceSeconds(1.05);
  ASSERT_TRUE(RunUntilPaid());
  StepFrames(2);
  // With both spins paid, another restart must find nothing to resume, or the player would get
  // them twice.
  ReopenSettings();
  RestartScene();
  StartOnDay(4);
  EXPECT_EQ(slots().Times(), 0);
  EXPECT_FALSE(slots().Watting());
}

TEST_F(SlotsPay, AMissingReelCountsAsStoppedAndIsLoggedOnce) {
  StartOnDay(1);
  engine::Destroy(*slots().items[1].get());
  // Completes the destruction now, so the reel is already gone when the spin starts.
  scene().FlushDestroyed();
  NextSpinIs(4);
  SpinAndPay(false);
  // Spin 4 still pays its 2 coins with only two reels left. The second spin must add no further
  // log line.
  EXPECT_FLOAT_EQ(pm().GetPlayerCoin(), 2);
  SpinAndPay(false);
  EXPECT_EQ(LogLinesWith("reel 1 is missing"), 1);
}

TEST_F(SlotsPay, WithoutASlotMachineTheBoardStartsNothing) {
  StartOnDay(1);
  engine::Destroy(slots().gameObject());
  scene().FlushDestroyed();
  // The board must refuse both kinds of spin rather than rely on the machine being there.
  EXPECT_FALSE(board().StartSlots(false));
  EXPECT_FALSE(board().StartSlots(true));
}

}  // namespace
