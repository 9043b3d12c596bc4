/*
 * Fills one screen from the player's balances, the cash configuration and the stored transactions.
 * Cards are made once, from Start; balances and transaction rows are redrawn on each enable, and a
 * balance listener redraws the balances in between. Cards and rows alike are instantiated by Make
 * and laid out by Place.
 */
#include "ui/CashOutPanelController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/ChildComponent.h"
#include "common/UIPanelName.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/debug/DebugMenu.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/CashCardController.h"
#include "player/CashConfig.h"
#include "player/CashTransactions.h"
#include "player/HudCoinController.h"
#include "player/HudTokenController.h"
#include "player/PlayerManager.h"
#include "player/TransactionItemController.h"

namespace {
using engine::GameObject;

// Puts item `index` of `count` in a grid of `columns` centred in its container, from the top.
void Place(GameObject& item, int index, int count, int columns, float gap) {
  // An item without a RectTransform stays where it was instantiated.
  auto* rt = item.GetComponent<engine::RectTransform>();
  if (!rt) return;
  const engine::Vec2 size = rt->size();
  // A short last row is centred by its own length: index 4 of 5 in 3 columns falls in row 1, which
  // holds min(3, 5 - 3) = 2 items, so its column 1 lies half a pitch right of the middle.
  const int inRow = std::min(columns, count - index / columns * columns);
  const int column = index % columns, row = index / columns;
  const float x = (column - (inRow - 1) / 2.f) * (size.x + gap);
  // Offsets run down from the container's top edge, where both anchors are put below; the half
  // height keeps an item with a centred pivot inside that edge.
  const float y = -size.y / 2 - row * (size.y + gap);
  rt->SetAnchors({0.5f, 1}, {0.5f, 1});
  rt->SetAnchoredPosition({x, y});
}

GameObject* Make(GameObject& container, const char* templatePath, const std::string& name) {
  GameObject* item = engine::Prefabs::Instantiate(container.scene(), templatePath, &container);
  if (!item) {
    engine::Log::Error(engine::Cat("cash-out screen: no template ", templatePath));
    return nullptr;
  }
  // The name is used again: ShowTransactions recognises the rows to remove by their prefix.
  item->SetName(name);
  return item;
}
}  // namespace

CashOutPanelController::CashOutPanelController()
    : FramedPanelController(UIPanelName::UI_PANEL_CASH_OUT, FramedPanelController::BACK_NAME) {}

void CashOutPanelController::Awake() {
  engine::DebugMenu::Add(*this, "Add a sample transaction", [this] { AddSampleTransaction(); });
}

void CashOutPanelController::AddSampleTransaction() {
  // Samples alternate in kind and step through four states: the first has type 1, worth 10 and
  // state 1, the second type 2, worth 2 and state 2, and the fifth is back at state 1.
  const int n = mSamples++;
  const bool cash = n % 2 == 0;
  CashTransactions::Add({{TransactionItemController::TYPE_KEY, cash ? 1 : 2},
                         {TransactionItemController::TITLE_TYPE_KEY, cash ? 1 : 2},
                         {CashCardController::WORTH_KEY, cash ? 10 : 2},
                         {TransactionItemController::ACCOUNT_KEY, "player@example.org"},
                         {TransactionItemController::TIME_KEY, "2026-12-30 10:0" + std::to_string(n % 10)},
                         {TransactionItemController::STATE_KEY, n % 4 + 1},
                         {CashCardController::AMOUNT_KEY, cash ? 10 : 2500000}});
  // Nothing is redrawn while the screen is hidden; OnEnable does it at the next showing.
  if (gameObject().activeInHierarchy()) ShowTransactions();
}

void CashOutPanelController::Start() {
  FramedPanelController::Start();
  BuildCards();
  for (auto balance : {PlayerManager::Balance::Coin, PlayerManager::Balance::Token})
    PlayerManager::AddBalanceListener(*this, balance, [this] { ShowBalances(); });
}

void CashOutPanelController::OnEnable() {
  ShowBalances();
  ShowTransactions();
}

void CashOutPanelController::ShowBalances() {
  // Without a player both texts keep what they last showed.
  PlayerManager* player = PlayerManager::Instance();
  if (!player) return;
  if (auto* cash = ChildComponent<engine::Text>(&gameObject(), CASH_BALANCE_NAME))
    cash->text = HudCoinController::CoinText(player->GetPlayerCoin());
  if (auto* tokens = ChildComponent<engine::Text>(&gameObject(), TOKEN_BALANCE_NAME))
    tokens->text = HudTokenController::TokenText(player->GetPlayerToken());
}

void CashOutPanelController::BuildCards() {
  if (mCardsBuilt) return;
  mCardsBuilt = true;
  const std::shared_ptr<const nlohmann::json> config = CashConfig::Current();
  if (!config) return;
  GameObject* cashRow = gameObject().FindDeep(CASH_CARDS_NAME);
  GameObject* tokenRow = gameObject().FindDeep(TOKEN_CARDS_NAME);
  const std::vector<CashConfig::Card> cards = CashConfig::Cards(*config);
  struct Slot {
    GameObject* card;
    GameObject* row;
  };
  // Placing waits until the cards are made, because centring needs the final count of each row.
  // Kinds cash, token, cash give the cash row indexes 0 and 1 of 2 and the token row index 0 of 1,
  // while the object names keep the configuration's numbering.
  std::vector<Slot> placed;
  for (size_t i = 0; i < cards.size(); ++i) {
    // A card of no kind shows with the token cards: it shows its data, its tap does nothing.
    GameObject* row = cards[i].kind == CashCardController::CASH_TYPE ? cashRow : tokenRow;
    if (!row) continue;
    GameObject* card = Make(*row, CARD_TEMPLATE, CARD_PREFIX + std::to_string(i));
    if (!card) return;
    if (auto* controller = card->GetComponent<CashCardController>())
      controller->SetCardData(*cards[i].data, cards[i].kind);
    placed.push_back({card, row});
  }
  for (GameObject* row : {cashRow, tokenRow}) {
    int count = 0, index = 0;
    for (const Slot& s : placed) count += s.row == row;
    for (const Slot& s : placed)
      if (s.row == row) Place(*s.card, index++, count, CARD_COLUMNS, GAP);
  }
}

void CashOutPanelController::ShowTransactions() {
  GameObject* list = gameObject().FindDeep(TRANSACTIONS_NAME);
  if (!list) return;
  const std::vector<GameObject*> children = list->children();  // destroying changes the list
  for (GameObject* old : children)
    if (old->name().starts_with(ROW_PREFIX)) {
      // Hidden at once, so an old row cannot overlap the new ones should its destruction come
      // later.
      old->SetActive(false);
      engine::Destroy(*old);
    }
  const std::shared_ptr<const nlohmann::json> stored = CashTransactions::Load();
  const int count = static_cast<int>(stored->size());
  // The newest entries are at the end of the store: with 5 stored, 3 rows show entries 4, 3 and 2,
  // from the top down.
  const int shown = std::min(count, MAX_ROWS);
  for (int i = 0; i < shown; ++i) {
    GameObject* row = Make(*list, TRANSACTION_TEMPLATE, ROW_PREFIX + std::to_string(i));
    if (!row) break;
    Place(*row, i, shown, 1, GAP);
    if (auto* item = row->GetComponent<TransactionItemController>())
      item->SetItemData((*stored)[count - 1 - i]);
  }
  if (GameObject* empty = gameObject().FindDeep(EMPTY_NAME)) empty->SetActive(count == 0);
  // The count is added only when rows are left out: 5 stored give "Transactions (newest 3 of 5)",
  // 3 stored give the plain title.
  if (auto* header = ChildComponent<engine::Text>(&gameObject(), TRANSACTIONS_HEADER_NAME))
    header->text =
        count > shown ? engine::Cat(HEADER_TEXT, " (newest ", shown, " of ", count, ")") : HEADER_TEXT;
}
