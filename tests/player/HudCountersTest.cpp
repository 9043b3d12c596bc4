// The HUD counters show the player's values in their formats and refresh on every change the
// player manager makes, whoever asks for it.
#include "board/BoardFixture.h"
#include "common/ShortNumber.h"
#include "common/UIPanelName.h"
#include "engine/ui/Text.h"
#include "player/HudBallController.h"
#include "player/HudCoinController.h"
#include "player/HudFruitsController.h"
#include "player/HudTokenController.h"
#include "ui/UIManager.h"

namespace {
std::string Shown(GameCanvasController& board, const char* hud) {
  return board.gameObject()
      .FindDeep(hud)
      ->Find(HudBallController::LABEL_NAME)
      ->GetComponent<engine::Text>()
      ->text;
}
}  // namespace

TEST(HudFormats, TokensAreGroupedAboveOneThousandAndShortFromAMillion) {
  struct Case {
    float tokens;
    const char* text;
  };
  for (const Case& c :
       {Case{0, "0"}, Case{5, "5"}, Case{999.5f, "999.5"}, Case{1000, "1000"}, Case{1000.5f, "1,001"},
        Case{999999, "999,999"}, Case{1234567, "1.23M"}, Case{12e6f, "12M"}, Case{3.4e38f, "3.4e38"}})
    EXPECT_EQ(HudTokenController::TokenText(c.tokens), c.text) << c.tokens;
  EXPECT_EQ(HudCoinController::CoinText(0), "0.00");
  EXPECT_EQ(HudCoinController::CoinText(12.35f), "12.35");
  EXPECT_EQ(HudCoinController::CoinText(999999.f), "999999.00");
  EXPECT_EQ(HudCoinController::CoinText(25e6f), "25M");
  // Two decimals of the exact value: halves to even, the sign kept when it rounds to zero.
  for (const Case& c : {Case{0.125f, "0.12"}, Case{0.375f, "0.38"}, Case{2.675f, "2.67"},
                        Case{9.999f, "10.00"}, Case{-0.5f, "-0.50"}, Case{-0.001f, "-0.00"}})
    EXPECT_EQ(HudCoinController::CoinText(c.tokens), c.text) << c.tokens;
  EXPECT_EQ(HudBallController::BallText(60), "60");
  EXPECT_EQ(HudBallController::BallText(2147483647), "2.15B");
}

TEST(HudFormats, ShortNumbersKeepThreeFiguresAndRoundUpToTheNextUnit) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c :
       {Case{1.5e6, "1.5M"}, Case{12.34e6, "12.3M"}, Case{123.4e6, "123M"}, Case{999.96e6, "1B"},
        Case{45.6e12, "45.6T"}, Case{2e15, "2.0e15"}, Case{-3e6, "-3M"}, Case{999.4, "999"}})
    EXPECT_EQ(ShortNumberText(c.value), c.text) << c.value;
}

TEST_F(BoardTest, HudCountersDrawAtStartAndFollowEveryChange) {
  StartBoard([](PlayerManager& pm) {
    pm.mPlayerData.mBall = 60;
    pm.mPlayerData.mCoin = 1.5f;
    pm.mPlayerData.mToken = 1000;
    pm.mPlayerData.mFruits = {{101, 3}, {205, 1}};
  });
  EXPECT_EQ(Shown(board(), Canvas::HUD_BALL_NAME), "60");
  EXPECT_EQ(Shown(board(), Canvas::HUD_COIN_NAME), "1.50");
  EXPECT_EQ(Shown(board(), Canvas::HUD_TOKEN_NAME), "1000");
  EXPECT_EQ(Shown(board(), Canvas::HUD_FRUITS_NAME), std::string("2") + HudFruitsController::FRUITS_SUFFIX);

  // No board call: the counters listen to the player manager.
  pm().SetPlayerToken(1000.5f);
  EXPECT_EQ(Shown(board(), Canvas::HUD_TOKEN_NAME), "1,001");
  pm().AddPlayerFruit(301, 1);
  EXPECT_EQ(Shown(board(), Canvas::HUD_FRUITS_NAME), std::string("3") + HudFruitsController::FRUITS_SUFFIX);
  pm().AddCoin(2);
  EXPECT_EQ(Shown(board(), Canvas::HUD_COIN_NAME), "3.50");
  pm().ChangeBall(5);
  EXPECT_EQ(Shown(board(), Canvas::HUD_BALL_NAME), "65");
  Touch({540, 1200});  // a launch spends one
  EXPECT_EQ(Shown(board(), Canvas::HUD_BALL_NAME), "64");
  pm().DeletePlayerData();
  EXPECT_EQ(Shown(board(), Canvas::HUD_COIN_NAME), "0.00");
  EXPECT_EQ(Shown(board(), Canvas::HUD_FRUITS_NAME), std::string("0") + HudFruitsController::FRUITS_SUFFIX);

  // The board's own refresh stays callable.
  pm().mPlayerData.mToken = 5;
  board().UpdateToken();
  EXPECT_EQ(Shown(board(), Canvas::HUD_TOKEN_NAME), "5");

  // A counter that is gone is no longer told.
  scene().Destroy(*board().gameObject().FindDeep(Canvas::HUD_COIN_NAME));
  StepFrames(1);
  pm().AddCoin(1);
}

TEST_F(BoardTest, HudIconPositionsAndButtons) {
  StartBoard();
  // Icons sit over the left end of each plate (84 units left of its centre, 3 up).
  EXPECT_EQ(board().GetHudBallPos(), (engine::Vec3{-390 - 84, 903, 0}));
  EXPECT_EQ(board().GetHudCoinPos(), (engine::Vec3{-130 - 84, 903, 0}));
  EXPECT_EQ(board().GetHudTokenPos(), (engine::Vec3{130 - 84, 903, 0}));
  EXPECT_EQ(board().GetHudFruitPos(), (engine::Vec3{390 - 84, 903, 0}));

  auto shown = [this](const char* panel) {
    return scene().FindIncludingInactive(panel)->activeInHierarchy();
  };
  const int balls = pm().GetPlayerBall();
  Touch({540 - 294, 960 + 903});  // the ball counter's button
  EXPECT_TRUE(shown(UIPanelName::UI_PANEL_AD_TIP));
  EXPECT_EQ(pm().GetPlayerBall(), balls);
  UIManager::Instance()->HideUI(UIPanelName::UI_PANEL_AD_TIP);
  Touch({540 + 390, 960 + 900});  // the fruit counter
  EXPECT_TRUE(shown(UIPanelName::UI_PANEL_FRUITS));
  EXPECT_EQ(engine::Time::timeScale, 0);  // opened from the board, the fruit panel pauses
}

// A listener may add listeners to the balance being told and destroy its own owner while it is
// called: the added ones are told of the same change, the gone one of no later change.
TEST_F(BoardTest, BalanceListenersMayAddListenersAndGoWhileTheyAreTold) {
  StartBoard();
  auto& first = scene().CreateGameObject("first").AddComponent<engine::Component>();
  auto& second = scene().CreateGameObject("second").AddComponent<engine::Component>();
  int firstCalls = 0, secondCalls = 0;
  PlayerManager::AddBalanceListener(first, PlayerManager::Balance::Coin, [&] {
    // Enough that a list moving its entries as it grows would move the running one.
    for (int i = 0; i < 64; ++i)
      PlayerManager::AddBalanceListener(second, PlayerManager::Balance::Coin, [&] { ++secondCalls; });
    engine::Destroy(first.gameObject());
    ++firstCalls;
  });
  pm().AddCoin(1);
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(secondCalls, 64);
  pm().AddCoin(1);
  pm().AddToken(1);
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(secondCalls, 128);
}
