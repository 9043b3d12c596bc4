// The cash-out screen in the real scene: opened from the cash counter, the packaged cards with
// their taps, and the transactions list.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "PanelTestSupport.h"
#include "board/GameCanvasController.h"
#include "common/GameTool.h"
#include "common/UIPanelName.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "player/CashCardController.h"
#include "player/CashTransactions.h"
#include "player/HudCoinController.h"
#include "player/PlayerManager.h"
#include "player/TransactionItemController.h"
#include "ui/CashOutPanelController.h"

namespace {
using N = UIPanelName;
using Card = CashCardController;
using CashOut = CashOutPanelController;

// Reads the screen through its named children, as the player would see it, and changes balances
// through the player manager. Cards are numbered across both rows: 0 to 2 are the cash cards, 3 to
// 5 the token cards.
class CashOutPanelTest : public PanelTest {
 protected:
  PlayerManager& pm() { return *PlayerManager::Instance(); }
  Card& CardAt(int index) {
    return *Child(N::UI_PANEL_CASH_OUT, CashOut::CARD_PREFIX + std::to_string(index)).GetComponent<Card>();
  }
  std::string Label(const char* name) {
    return Child(N::UI_PANEL_CASH_OUT, name).GetComponent<engine::Text>()->text;
  }
  // Taps the card and returns the toast it shows ("" for none), then lets the toast run out.
  std::string Tap(int card) {
    ClickOn(CardAt(card).mBtn->gameObject());
    const std::string toast = Toast();
    // Cleared so that an empty result from the next tap speaks for that tap alone.
    ClearToast();
    return toast;
  }
  int Rows() {
    int rows = 0;
    // Counts direct children that are active and carry the row prefix, so hidden rows and other
    // children of the list add nothing.
    for (engine::GameObject* child : Child(N::UI_PANEL_CASH_OUT, CashOut::TRANSACTIONS_NAME).children())
      rows += child->activeSelf() && child->name().starts_with(CashOut::ROW_PREFIX);
    return rows;
  }
};

TEST_F(CashOutPanelTest, TheCashCounterOpensThePackagedCardsAndAnEmptyList) {
  pm().SetPlayerCoin(12.35f);
  pm().SetPlayerToken(1234567);
  engine::GameObject* counter =
      GameTool::GetGameCanvasController()->gameObject().FindDeep(GameCanvasController::HUD_COIN_NAME);
  // Clicks the counter's own button instead of opening the panel by name, because the way in from
  // the board and the pause it brings are under test here.
  ClickOn(*counter->Find(HudCoinController::REDEEM_BUTTON_NAME));
  ASSERT_TRUE(Shown(N::UI_PANEL_CASH_OUT));
  EXPECT_EQ(engine::Time::timeScale, 0);  // paused like the fruits opened from their counter
  EXPECT_EQ(Label(CashOut::CASH_BALANCE_NAME), "12.35");
  // Large token balances are shortened to millions with two decimals: 1234567 is 1.234567 million,
  // shown as 1.23M.
  EXPECT_EQ(Label(CashOut::TOKEN_BALANCE_NAME), "1.23M");

  struct Expected {
    const char* kind;
    const char* worth;
    const char* amount;
    const char* row;
  };
  // In index order. A cash card's worth equals its price, while a token card's does not: card 3
  // costs 1.5M tokens and is worth 1. The last column is the name of the parent row, which proves
  // that the cards were sorted into the right one.
  const Expected cards[] = {
      {Card::CASH_TYPE, "10", "10", CashOut::CASH_CARDS_NAME},
      {Card::CASH_TYPE, "50", "50", CashOut::CASH_CARDS_NAME},
      {Card::CASH_TYPE, "100", "100", CashOut::CASH_CARDS_NAME},
      {Card::TOKEN_TYPE, "1", "1.5M", CashOut::TOKEN_CARDS_NAME},
      {Card::TOKEN_TYPE, "2", "2.5M", CashOut::TOKEN_CARDS_NAME},
      {Card::TOKEN_TYPE, "5", "5M", CashOut::TOKEN_CARDS_NAME},
  };
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    Card& card = CardAt(i);
    EXPECT_EQ(card.mAmountType, cards[i].kind);
    EXPECT_EQ(card.mWorthText->text, cards[i].worth);
    EXPECT_EQ(card.mAmountText->text, cards[i].amount);
    EXPECT_EQ(card.gameObject().transform().parent()->gameObject().name(), cards[i].row);
  }
  EXPECT_TRUE(pm().CashConfigs);  // the configuration the cards came from

  EXPECT_EQ(Rows(), 0);
  EXPECT_TRUE(Child(N::UI_PANEL_CASH_OUT, CashOut::EMPTY_NAME).activeSelf());
  EXPECT_EQ(Label(CashOut::EMPTY_NAME), "no transactions yet");

  ClickOn(Child(N::UI_PANEL_CASH_OUT, FramedPanelController::BACK_NAME));
  EXPECT_FALSE(Shown(N::UI_PANEL_CASH_OUT));
  EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(CashOutPanelTest, ATappedCardTellsHowFarTheBalanceIsAndRedeemsNothing) {
  Open(N::UI_PANEL_CASH_OUT);
  // The tip names what is missing: card 3 needs 1500000 and the case holds 1000000, which leaves
  // 500000. It is written out in full, not shortened as the balance label is.
  const std::string tokenTip = std::string(Card::TOKEN_TIP_PREFIX) + "500000" + Card::TOKEN_TIP_SUFFIX;
  struct Case {
    float cash;
    float tokens;
    int card;  // 0: cash, 10; 2: cash, 100; 3: tokens, 1500000
    std::string toast;
  };
  // The two kinds follow different rules. Cash cards compare the balance with a fixed 200 whatever
  // their price, so 199.99 gives the tip and exactly 200 does not, for the 10 card as for the 100
  // card. Token cards compare with their own price, and exactly 1500000 is enough for card 3.
  const Case cases[] = {
      {199.99f, 0, 0, Card::CASH_TIP},
      {150, 0, 0, Card::CASH_TIP},  // the fixed 200, not the card's 10
      {200, 0, 0, ""},
      {200, 0, 2, ""},
      {0, 1000000, 3, tokenTip},
      {0, 1500000, 3, ""},
      {0, 2000000, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cash << " cash, " << c.tokens << " tokens, card " << c.card);
    // Both balances are set in each round, so nothing carries over from the case before.
    pm().SetPlayerCoin(c.cash);
    pm().SetPlayerToken(c.tokens);
    EXPECT_EQ(Tap(c.card), c.toast);
    // Exact comparison is right here: a tap must leave the stored value untouched, also when the
    // balance is high enough and no tip appears.
    EXPECT_EQ(pm().GetPlayerCoin(), c.cash);
    EXPECT_EQ(pm().GetPlayerToken(), c.tokens);
  }
}

TEST_F(CashOutPanelTest, TransactionsShowNewestFirstEachTimeTheScreenOpens) {
  // One more than the list shows, so the oldest has to drop out. The four share one date, which
  // therefore cannot decide their order.
  for (int worth : {10, 20, 30, 40})
    ASSERT_TRUE(CashTransactions::Add({{"type", 1},
                                       {"title_type", 1},
                                       {"worth", worth},
                                       {"account", "ann@example.org"},
                                       {"time", "2026-12-30"},
                                       {"state", 3},
                                       {"amount", worth}}));
  Open(N::UI_PANEL_CASH_OUT);
  ASSERT_EQ(Rows(), CashOut::MAX_ROWS);
  auto title = [&](int row) {
    return Child(N::UI_PANEL_CASH_OUT, CashOut::ROW_PREFIX + std::to_string(row))
        .GetComponent<TransactionItemController>()
        ->mTitleText->text;
  };
  // Added as 10, 20, 30, 40, so row 0 holds 40 and row 2, the last, holds 20; the 10 is counted in
  // the header but has no row.
  EXPECT_EQ(title(0), std::string("$40") + TransactionItemController::TITLE_SUFFIX_1);
  EXPECT_EQ(title(2), std::string("$20") + TransactionItemController::TITLE_SUFFIX_1);
  EXPECT_FALSE(Child(N::UI_PANEL_CASH_OUT, CashOut::EMPTY_NAME).activeSelf());
  EXPECT_EQ(Label(CashOut::TRANSACTIONS_HEADER_NAME), "Transactions (newest 3 of 4)");

  ui().HideUI(N::UI_PANEL_CASH_OUT);
  // Cleared while the screen is hidden: the reopened screen must read the store again and drop the
  // three rows it showed before.
  CashTransactions::Clear();
  Open(N::UI_PANEL_CASH_OUT);
  EXPECT_EQ(Rows(), 0);
  EXPECT_TRUE(Child(N::UI_PANEL_CASH_OUT, CashOut::EMPTY_NAME).activeSelf());
  EXPECT_EQ(Label(CashOut::TRANSACTIONS_HEADER_NAME), CashOut::HEADER_TEXT);
}

TEST_F(CashOutPanelTest, StoredTransactionsThatCannotBeReadAreKeptAndShowNone) {
  // Text that does not parse as JSON. The screen treats it as an empty list, and opening it must
  // not write to the store.
  settings().SetString(CashTransactions::KEY, "{not json");
  Open(N::UI_PANEL_CASH_OUT);
  EXPECT_EQ(Rows(), 0);
  EXPECT_TRUE(Child(N::UI_PANEL_CASH_OUT, CashOut::EMPTY_NAME).activeSelf());
  // Add has to refuse here. If it began a new list instead, it would overwrite the stored text,
  // and the history in it would be lost.
  EXPECT_FALSE(CashTransactions::Add({{"worth", 1}}));
  EXPECT_EQ(settings().GetString(CashTransactions::KEY), "{not json");
}

}  // namespace
