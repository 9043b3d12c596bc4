#pragma once
// The packaged cash configuration, tables/cash.json: one object whose "target" holds the card
// documents, each with the kind of card it is ("kind": "cash" or "token") and the card members:
//   {"target": [{"kind": "cash", "amount": 10, "worth": 10, "style": 1}, ...]}
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class CashConfig {
 public:
  static constexpr const char* TABLE_PATH = "tables/cash";
  static constexpr const char* ROWS_KEY = "target";
  static constexpr const char* KIND_KEY = "kind";

  struct Card {
    const nlohmann::json* data;  // the card document, inside the configuration
    std::string kind;            // empty when the row names none
  };

  // Reads and parses the packaged table; null, with one log line, when it is missing or not JSON.
  static std::shared_ptr<const nlohmann::json> LoadPackaged();
  // The configuration in PlayerManager::CashConfigs, loaded there on first use.
  static std::shared_ptr<const nlohmann::json> Current();
  // The card documents of a configuration; rows that are not objects are logged and left out.
  static std::vector<Card> Cards(const nlohmann::json& config);
};
