#include <gtest/gtest.h>

#include "common/UIPanelName.h"
#include "player/PlayerManager.h"
#include "scene/AutoPlay.h"
#include "scene/PlayTally.h"
#include "services/SimulatedAdsSdk.h"
#include "ui/GameSceneFixture.h"
#include "ui/UIManager.h"

namespace {
using Source = PlayLedger::Source;
int At(Source s) { return static_cast<int>(s); }

class AutoPlayTest : public GameSceneTest {
 protected:
  scene::AutoPlay& StartBot(uint32_t seed) {
    auto& bot = scene().CreateGameObject("AutoPlay").AddComponent<scene::AutoPlay>(seed);
    StepFrames(1);
    return bot;
  }
  scene::PlayTotals Totals(scene::AutoPlay& bot) {
    return bot.gameObject().GetComponent<scene::PlayTally>()->Totals();
  }
  // Game seconds, with the wall clock moving along as it does for a player.
  void Play(int seconds) {
    for (int s = 0; s < seconds; ++s) {
      AdvanceSeconds(1);
      AdvanceClock(1);
    }
  }
};

TEST_F(AutoPlayTest, DropsThroughThePointerAndWaitsWhileAPanelIsOpen) {
  auto& bot = StartBot(7);
  UIManager::Instance()->ShowUI(UIPanelName::UI_PANEL_MENU);
  AdvanceSeconds(scene::AutoPlay::PANEL_LOOK - 0.2);
  EXPECT_EQ(bot.drops(), 0);  // the bot looks at a panel before it acts
  Play(30);
  EXPECT_FALSE(UIManager::Instance()->GetUIPanel(UIPanelName::UI_PANEL_MENU)->gameObject().activeSelf());
  EXPECT_GE(bot.drops(), 8);
  // Every drop was a tap on the board that spent a ball, as a player's does.
  EXPECT_EQ(PlayerManager::Instance()->GetUsedBallCount(), bot.drops());
  EXPECT_EQ(Totals(bot).ballsUsed, bot.drops());
}

// Five minutes with few balls: the bot runs out of them, takes video refills (some made to
// fail), AD skill offers and re-spin offers, and every panel it met was closed by its own control.
TEST_F(AutoPlayTest, FiveMinutesPlayEveryOfferAndCloseEveryPanel) {
  PlayerManager::Instance()->SetPlayerBall(5);  // out of balls soon
  auto& bot = StartBot(11);
  Play(300);
  SCOPED_TRACE(bot.Summary());
  const scene::PlayTotals t = Totals(bot);
  const auto& seen = bot.panelVisits();
  for (const char* panel : {UIPanelName::UI_PANEL_AD_TIP, UIPanelName::UI_PANEL_AD_SKILL_TIP,
                            UIPanelName::UI_PANEL_AD_SLOTS_AGAIN})
    EXPECT_GT(seen.count(panel), 0u) << panel;
  EXPECT_EQ(bot.panelsForcedShut(), 0);
  EXPECT_GT(bot.videosStarted(), 0);
  EXPECT_GT(t.plays.adSkills, 0);
  EXPECT_GT(t.plays.slotSpins, t.slotPrizes());
  EXPECT_GT(t.balls[At(Source::Ad)], 0);    // the video refills
  EXPECT_GT(t.coins[At(Source::None)], 0);  // brick hits
  EXPECT_GT(t.coins[At(Source::Pot)], 0);
  EXPECT_GT(t.ballsUsed, 30);  // more than the first stock
  // The bot's failures end: the ads work again after them.
  Play(scene::AutoPlay::NO_FILL_SECONDS + 5);
  auto& sdk = scene().GetOrCreateSystem<SimulatedAdsSdk>();
  if (!sdk.showing()) {
    EXPECT_TRUE(sdk.fill);
    EXPECT_FALSE(sdk.displayFails);
  }
  const std::string line = bot.Summary();
  for (const std::string& part :
       {"drops " + std::to_string(bot.drops()), "balls used " + std::to_string(Totals(bot).ballsUsed),
        std::string("coins +"), std::string("tokens +"), std::string("fruits +"), std::string("slot spins "),
        std::string("AD skills used "), "wheel spins " + std::to_string(Totals(bot).plays.wheelSpins),
        std::string("balls refilled ")})
    EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
  EXPECT_EQ(line.find('\n'), std::string::npos);
}

}  // namespace
