#pragma once
// The player's past redemptions, kept in the settings store under KEY as a JSON array of
// transaction documents, oldest first. The game itself redeems nothing: the list fills only
// through Add (a redemption service, the debug overlay).
#include <memory>
#include <nlohmann/json_fwd.hpp>

class CashTransactions {
 public:
  static constexpr const char* KEY = "cash_transactions";

  // The stored array; an empty one when there is none, or (with one log line) when the stored
  // text is not a JSON array.
  static std::shared_ptr<const nlohmann::json> Load();
  // Appends a transaction; false, with nothing changed, when there is no store or the stored text
  // cannot be read (it is kept as it is).
  static bool Add(const nlohmann::json& transaction);
  static void Clear();
};
