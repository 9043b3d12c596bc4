/*
 * Lays out the cash-out screen from top to bottom: a band with both balances, a row of cash cards,
 * a row of token cards and the transaction list. Cards and rows are only registered as templates
 * here, and the panel gets named, empty containers for them. The builders name the children with
 * the controllers' own constants, so these names tie layout and logic together.
 */
#include "scene/CashOutScene.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "player/CashCardController.h"
#include "player/TransactionItemController.h"
#include "scene/PanelScene.h"
#include "scene/UiBuilders.h"
#include "ui/CashOutPanelController.h"

namespace scene {
namespace {
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using Card = CashCardController;
using Item = TransactionItemController;
using Panel = CashOutPanelController;
using panel::kInk;
using panel::kMuted;

constexpr Vec2 kCardSize{248, 124};  // the card art (480 x 240) at about half size
constexpr float kListWidth = 780;
constexpr float kRowHeight = 100;
const engine::Color kBand = engine::Color::Hex(0xE9EEF8);

// An image that gets its sprite later: invisible until then.
engine::Image& Placeholder(GameObject& parent, const char* name, Vec2 position, Vec2 size) {
  // It starts fully transparent, so whoever sets the sprite has to set a visible colour as well.
  engine::Image& image = MakeColorRect(parent, name, engine::Color::Clear(), size, position);
  image.raycastTarget = false;
  return image;
}

// The unnamed scene parameter is there only to match the template signature. `parent` is
// dereferenced at once, so it must not be null.
GameObject& CashCard(engine::Scene&, GameObject* parent) {
  GameObject& card = MakeRect(*parent, "CashCard", kCardSize);
  MakeImage(card, Card::BACKGROUND_NAME, Card::BACKGROUND_2, {}, kCardSize).raycastTarget = false;
  const engine::Color ink = engine::Color::White();
  MakeText(card, Card::CURRENCY_NAME, "$", 34, {44, 60}, {-78, 22}, TextAnchor::MiddleRight, ink);
  MakeText(card, Card::WORTH_NAME, "", 60, {150, 70}, {20, 24}, TextAnchor::MiddleLeft, ink).minFontSize = 30;
  Placeholder(card, Card::AMOUNT_IMG_NAME, {-82, -32}, {38, 38});
  MakeText(card, Card::AMOUNT_NAME, "", 32, {160, 44}, {22, -32}, TextAnchor::MiddleLeft, ink).minFontSize =
      20;
  // A transparent button over the whole card, created after the visible parts. The background
  // image ignores touches, so a tap on the card art is taken by this rect.
  MakeColorRect(card, Card::BUTTON_NAME, engine::Color::Clear(), kCardSize)
      .gameObject()
      .AddComponent<engine::Button>();
  card.AddComponent<CashCardController>();
  return card;
}

// In row coordinates the left column spans -139 ± 230, that is -369 to 91, and the right one 240 ±
// 125, that is 115 to 365. This leaves 24 units between them; widening a column means moving its
// centre too.
GameObject& TransactionRow(engine::Scene&, GameObject* parent) {
  engine::Image& band = MakeColorRect(*parent, "TransactionItem", kBand, {kListWidth, kRowHeight});
  band.raycastTarget = false;
  GameObject& row = band.gameObject();
  // Three lines on the left, the amount and the state on the right, 16 units in from the edges.
  MakeText(row, Item::TITLE_NAME, "", 34, {460, 40}, {-139, 26}, TextAnchor::MiddleLeft, kInk).minFontSize =
      24;
  MakeText(row, Item::EMAIL_NAME, "", 24, {460, 28}, {-139, -7}, TextAnchor::MiddleLeft, kMuted).minFontSize =
      16;
  MakeText(row, Item::TIME_NAME, "", 22, {460, 26}, {-139, -33}, TextAnchor::MiddleLeft, kMuted).minFontSize =
      16;
  // Icon and amount carry the same child names as in a card, so renaming those constants affects
  // both templates.
  GameObject& group = MakeRect(row, Item::AMOUNT_GROUP_NAME, {250, 44}, {240, 20});
  Placeholder(group, Card::AMOUNT_IMG_NAME, {-103, 0}, {38, 38});
  MakeText(group, Card::AMOUNT_NAME, "", 34, {190, 44}, {33, 0}, TextAnchor::MiddleLeft, kInk).minFontSize =
      22;
  MakeText(row, Item::STATE_NAME, "", 28, {250, 34}, {240, -26}, TextAnchor::MiddleLeft, kMuted);
  row.AddComponent<TransactionItemController>();
  return row;
}

// Spans the full list width with left-aligned text, which leaves the right end of the line free
// for a hint such as "open at 200 in cash".
engine::Text& Header(GameObject& parent, const char* name, const char* text, float y) {
  return MakeText(parent, name, text, 34, {kListWidth, 48}, {0, y}, TextAnchor::MiddleLeft, kMuted);
}
}  // namespace

void BuildCashOutPanel(GameObject& panel) {
  // Both templates are registered before the panel's controller is attached at the end, so they
  // are available as soon as it starts.
  engine::Prefabs::Register(Panel::CARD_TEMPLATE, CashCard);
  engine::Prefabs::Register(Panel::TRANSACTION_TEMPLATE, TransactionRow);

  engine::Image& balances = MakeColorRect(panel, "balances", kBand, {kListWidth, 84}, {0, 385});
  balances.raycastTarget = false;
  GameObject& band = balances.gameObject();
  MakeImage(band, "cash_icon", "common/icon_coin", {-335, 0}, {56, 56}).raycastTarget = false;
  MakeText(band, Panel::CASH_BALANCE_NAME, "", 44, {280, 60}, {-155, 0}, TextAnchor::MiddleLeft, kInk)
      .minFontSize = 24;
  MakeImage(band, "token_icon", "common/icon_token", {55, 0}, {56, 56}).raycastTarget = false;
  MakeText(band, Panel::TOKEN_BALANCE_NAME, "", 44, {280, 60}, {235, 0}, TextAnchor::MiddleLeft, kInk)
      .minFontSize = 24;

  Header(panel, "cash_header", "Cash cards", 312);
  MakeText(panel, "cash_hint", "open at 200 in cash", 28, {kListWidth, 48}, {0, 312}, TextAnchor::MiddleRight,
           kMuted);
  // Written so that the top edge stays at 284: with 124-unit cards the centre is 284 - 62 = 222
  // and the bottom 160. A change of card height then moves only the bottom. The token row does the
  // same from 94.
  MakeRect(panel, Panel::CASH_CARDS_NAME, {kListWidth, kCardSize.y}, {0, 284 - kCardSize.y / 2});
  Header(panel, "token_header", "Token cards", 122);
  MakeRect(panel, Panel::TOKEN_CARDS_NAME, {kListWidth, kCardSize.y}, {0, 94 - kCardSize.y / 2});

  Header(panel, Panel::TRANSACTIONS_HEADER_NAME, Panel::HEADER_TEXT, -68);
  // n rows have n - 1 gaps between them; three rows, for example, would need 300 units plus two
  // gaps.
  const float listHeight = Panel::MAX_ROWS * kRowHeight + (Panel::MAX_ROWS - 1) * Panel::GAP;
  // The top edge is fixed at -98, so a larger MAX_ROWS extends the list downwards.
  GameObject& list =
      MakeRect(panel, Panel::TRANSACTIONS_NAME, {kListWidth, listHeight}, {0, -98 - listHeight / 2});
  MakeText(list, Panel::EMPTY_NAME, Panel::EMPTY_TEXT, 36, {kListWidth, 60}, {0, 0}, TextAnchor::MiddleCenter,
           kMuted);
  panel.AddComponent<CashOutPanelController>();
}

}  // namespace scene
