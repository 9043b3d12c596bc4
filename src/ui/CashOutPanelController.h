#pragma once
// The cash-out screen, opened from the cash counter: the balances, the cash and token cards of
// the cash configuration, and the player's transactions (newest first), or a line saying there
// are none yet. Nothing is redeemed here: a tapped card tells how far the balance is from it.
#include <string>

#include "ui/FramedPanelController.h"

namespace engine {
class GameObject;
}

class CashOutPanelController : public FramedPanelController {
 public:
  // Child names.
  static constexpr const char* CASH_BALANCE_NAME = "cash_balance";
  static constexpr const char* TOKEN_BALANCE_NAME = "token_balance";
  static constexpr const char* CASH_CARDS_NAME = "cash_cards";
  static constexpr const char* TOKEN_CARDS_NAME = "token_cards";
  static constexpr const char* TRANSACTIONS_NAME = "transactions";
  static constexpr const char* TRANSACTIONS_HEADER_NAME = "transactions_header";
  static constexpr const char* EMPTY_NAME = "no_transactions";
  // Templates of one card and one row, registered by the scene.
  static constexpr const char* CARD_TEMPLATE = "Prefabs/CashCard";
  static constexpr const char* TRANSACTION_TEMPLATE = "Prefabs/TransactionItem";
  static constexpr const char* CARD_PREFIX = "card_";  // + the card's index in the configuration
  static constexpr const char* ROW_PREFIX = "transaction_";
  static constexpr const char* EMPTY_TEXT = "no transactions yet";
  static constexpr const char* HEADER_TEXT = "Transactions";
  // Cards per row, and rows of the list that fit the screen.
  static constexpr int CARD_COLUMNS = 3;
  static constexpr int MAX_ROWS = 3;
  static constexpr float GAP = 14;

  CashOutPanelController();
  // Offers the developer overlay a sample transaction, to see the rows.
  void Awake() override;
  void Start() override;
  void OnEnable() override;

  void ShowBalances();
  void ShowTransactions();

 private:
  void BuildCards();
  void AddSampleTransaction();
  bool mCardsBuilt = false;
  int mSamples = 0;
};
