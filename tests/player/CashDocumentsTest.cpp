// Cash cards and transaction rows filled from their documents: what each member shows, what a
// member that is missing, null, of another kind or unreadable leaves, and the same numbers under
// a comma-decimal locale.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Prefabs.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/CashCardController.h"
#include "player/TransactionItemController.h"
#include "support/CommaLocale.h"
#include "ui/CashOutPanelController.h"
#include "ui/GameSceneFixture.h"

namespace {
using Card = CashCardController;
using Item = TransactionItemController;
using Panel = CashOutPanelController;
using nlohmann::json;

std::vector<std::string> gLog;
void Capture(engine::Log::Level, std::string_view line) { gLog.emplace_back(line); }

std::string SpriteName(const engine::Ref<engine::Image>& image) {
  return image && image->sprite ? image->sprite->name : "";
}

struct CardCase {
  const char* document;
  const char* kind;
  const char* worth;                // the label afterwards ("" = left as it was)
  const char* amount;               // the label afterwards
  bool black;                       // black text on the first background, else white on the second
  std::vector<const char*> logged;  // members named in the log
};

class CashDocumentsTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    holder = &scene().CreateGameObject("holder");
    gLog.clear();
    engine::Log::SetSink(Capture);
  }
  void TearDown() override {
    engine::Log::SetSink(nullptr);
    GameSceneTest::TearDown();
  }
  template <class T>
  T& Make(const char* templatePath) {
    engine::GameObject* go = engine::Prefabs::Instantiate(scene(), templatePath, holder);
    return *go->GetComponent<T>();
  }
  // The log lines since the last call, joined.
  std::string TakeLog() {
    std::string all;
    for (const std::string& line : gLog) all += line + "\n";
    gLog.clear();
    return all;
  }

  void CheckCards(const std::vector<CardCase>& cases);

  engine::GameObject* holder = nullptr;
};

void CashDocumentsTest::CheckCards(const std::vector<CardCase>& cases) {
  for (const CardCase& c : cases) {
    SCOPED_TRACE(c.document);
    Card& card = Make<Card>(Panel::CARD_TEMPLATE);
    card.SetCardData(json::parse(c.document), c.kind);
    EXPECT_EQ(card.mWorthText->text, c.worth);
    EXPECT_EQ(card.mAmountText->text, c.amount);
    EXPECT_EQ(card.mWorthText->color, c.black ? engine::Color::Black() : engine::Color::White());
    EXPECT_EQ(card.mCurrency->color, card.mWorthText->color);
    const std::string log = TakeLog();
    for (const char* member : c.logged)
      EXPECT_NE(log.find(std::string("'") + member + "'"), std::string::npos) << log;
    if (c.logged.empty()) {
      EXPECT_EQ(log, "");
    }
  }
}

const std::vector<CardCase>& CardCases() {
  static const std::vector<CardCase> cases = {
      // Numbers as texts and as JSON numbers read alike.
      {R"({"worth": "10.5", "amount": "2500000", "style": "2"})",
       Card::TOKEN_TYPE,
       "10.5",
       "2.5M",
       false,
       {}},
      {R"({"worth": 10, "amount": 10, "style": 1})", Card::CASH_TYPE, "10", "10", true, {}},
      {R"({"worth": 0.5, "amount": 1500000.5, "style": 1})", Card::CASH_TYPE, "0.5", "1500000.5", true, {}},
      // A card of no kind shows its worth but leaves the amount.
      {R"({"worth": 5, "amount": 5, "style": 1})", "", "5", "", true, {}},
      // Missing, null, wrong kinds and unreadable texts: the rest still fills.
      {R"({"amount": 10, "style": 1})", Card::CASH_TYPE, "", "10", true, {"worth"}},
      {R"({"worth": null, "amount": 10, "style": null})", Card::CASH_TYPE, "", "10", false, {}},
      {R"({"worth": true, "amount": [10], "style": {"a": 1}})",
       Card::CASH_TYPE,
       "",
       "",
       false,
       {"worth", "amount", "style"}},
      {R"({"worth": "ten", "amount": "10,5", "style": "1.0"})",
       Card::TOKEN_TYPE,
       "",
       "",
       false,
       {"worth", "amount", "style"}},
      {R"({"worth": "1e39", "amount": "1e999", "style": "4294967297"})",
       Card::TOKEN_TYPE,
       "",
       "",
       false,
       {"worth", "amount", "style"}},
  };
  return cases;
}

TEST_F(CashDocumentsTest, CardsFillWhatTheirDocumentsHold) {
  CheckCards(CardCases());

  // Style picks the background too; the icon follows the kind, a card of no kind has none.
  Card& cash = Make<Card>(Panel::CARD_TEMPLATE);
  cash.SetCardData(json::parse(R"({"worth": 1, "amount": 1, "style": 1})"), Card::CASH_TYPE);
  EXPECT_EQ(SpriteName(cash.mAmountImg), "icon_coin");
  const auto* background = cash.gameObject().FindDeep(Card::BACKGROUND_NAME)->GetComponent<engine::Image>();
  EXPECT_EQ(background->sprite->name, "card_bg_1");
  Card& none = Make<Card>(Panel::CARD_TEMPLATE);
  none.SetCardData(json::parse(R"({"worth": 1, "amount": 1, "style": 3})"), "gift");
  EXPECT_EQ(none.mAmountImg->color.a, 0);
  EXPECT_EQ(none.gameObject().FindDeep(Card::BACKGROUND_NAME)->GetComponent<engine::Image>()->sprite->name,
            "card_bg_2");

  // A document that is not an object fills nothing and says so once.
  TakeLog();
  Card& odd = Make<Card>(Panel::CARD_TEMPLATE);
  odd.SetCardData(json::parse("[10, 10, 1]"), Card::CASH_TYPE);
  EXPECT_EQ(odd.mWorthText->text, "");
  EXPECT_EQ(gLog.size(), 1u);
}

TEST_F(CashDocumentsTest, CardsReadTheSameUnderACommaDecimalLocale) {
  testsupport::CommaLocale comma;
  ASSERT_EQ(comma.error(), "");
  CheckCards(CardCases());
}

TEST_F(CashDocumentsTest, TransactionRowsShowWorthAccountTimeStateAndAmount) {
  struct Case {
    const char* document;
    const char* title;
    const char* state;
    engine::Color stateColor;
    const char* icon;
    const char* amount;
  };
  const engine::Color unchanged = Make<Item>(Panel::TRANSACTION_TEMPLATE).mStateText->color;
  const Case cases[] = {
      {R"({"type": 1, "title_type": 1, "worth": "10.5", "account": "ann@example.org", "time": "2026-12-30 10:00",
           "state": 2, "amount": "10.5"})",
       "$10.5 cash out", Item::STATE_PENDING, Item::PENDING_COLOR, "icon_coin", "10.5"},
      {R"({"type": 2, "title_type": 2, "worth": 2, "account": "ann@example.org", "time": "2026-12-30 10:00",
           "state": "1", "amount": 2500000})",
       "$2 gift card", Item::STATE_PENDING, Item::PENDING_COLOR, "icon_token", "2.5M"},
      {R"({"type": "1", "title_type": 7, "worth": 50, "account": "ann@example.org", "time": "2026-12-30 10:00",
           "state": 3, "amount": 50})",
       "$50 gift card", Item::STATE_PAID, Item::PAID_COLOR, "icon_coin", "50"},
      {R"({"type": 3, "title_type": 1, "worth": 5, "account": "ann@example.org", "time": "2026-12-30 10:00",
           "state": 4, "amount": 1500000})",
       "$5 cash out", Item::STATE_DECLINED, Item::DECLINED_COLOR, "icon_token", "1.5M"},
      // Other states leave the label; an unreadable kind counts as 0 (tokens).
      {R"({"type": "cash", "title_type": 1, "worth": 5, "account": "ann@example.org", "time": "2026-12-30 10:00",
           "state": 7, "amount": 1500000})",
       "$5 cash out", "", unchanged, "icon_token", "1.5M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    Item& row = Make<Item>(Panel::TRANSACTION_TEMPLATE);
    row.SetItemData(json::parse(c.document));
    EXPECT_EQ(row.mTitleText->text, c.title);
    EXPECT_EQ(row.mEmailText->text, std::string(Item::EMAIL_PREFIX) + "ann@example.org");
    EXPECT_EQ(row.mTimeText->text, "2026-12-30 10:00");
    EXPECT_EQ(row.mStateText->text, c.state);
    EXPECT_EQ(row.mStateText->color, c.stateColor);
    EXPECT_EQ(SpriteName(row.mIconImg), c.icon);
    EXPECT_EQ(row.mInAmoutText->text, c.amount);
  }

  // State 7 keeps what the label showed before.
  Item& row = Make<Item>(Panel::TRANSACTION_TEMPLATE);
  row.SetItemData(json::parse(R"({"type": 1, "title_type": 1, "worth": 1, "account": "a", "time": "t",
                                  "state": 3, "amount": 1})"));
  row.SetItemData(json::parse(R"({"type": 1, "title_type": 1, "worth": 1, "account": "a", "time": "t",
                                  "state": 7, "amount": 1})"));
  EXPECT_EQ(row.mStateText->text, Item::STATE_PAID);
  EXPECT_EQ(row.mStateText->color, Item::PAID_COLOR);

  // A row that lacks members fills the rest and names each missing one.
  TakeLog();
  Item& sparse = Make<Item>(Panel::TRANSACTION_TEMPLATE);
  sparse.SetItemData(json::parse(R"({"worth": 5, "time": 20261230})"));
  EXPECT_EQ(sparse.mTitleText->text, "$5 gift card");
  EXPECT_EQ(sparse.mTimeText->text, "20261230");
  EXPECT_EQ(sparse.mEmailText->text, "");
  EXPECT_EQ(SpriteName(sparse.mIconImg), "icon_token");
  const std::string log = TakeLog();
  for (const char* member : {"type", "title_type", "account", "state", "amount"})
    EXPECT_NE(log.find(std::string("'") + member + "'"), std::string::npos) << member << "\n" << log;
}

}  // namespace
