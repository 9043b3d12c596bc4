/*
 * Loads the packaged cash table, shares one parsed copy through PlayerManager and splits it into
 * card rows. Current loads through LoadPackaged when PlayerManager holds no configuration yet, and
 * Cards then walks the rows of the document it is given.
 */
#include "player/CashConfig.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "player/CashDocument.h"
#include "player/PlayerManager.h"

namespace {
constexpr const char* kOwner = "cash configuration";
}

std::shared_ptr<const nlohmann::json> CashConfig::LoadPackaged() {
  const std::optional<std::string> text = engine::Assets::ReadText(TABLE_PATH);
  if (!text) {
    engine::Log::Error(engine::Cat("cash configuration: no table at ", TABLE_PATH));
    return nullptr;
  }
  nlohmann::json config = nlohmann::json::parse(*text, nullptr, false);
  if (config.is_discarded()) {
    engine::Log::Error(engine::Cat("cash configuration: ", TABLE_PATH, " is not valid JSON"));
    return nullptr;
  }
  return std::make_shared<const nlohmann::json>(std::move(config));
}

std::shared_ptr<const nlohmann::json> CashConfig::Current() {
  PlayerManager* player = PlayerManager::Instance();
  if (!player) return LoadPackaged();
  // A failed load leaves the pointer null, so the next call reads the table again and logs again.
  if (!player->CashConfigs) player->CashConfigs = LoadPackaged();
  return player->CashConfigs;
}

// The returned cards point into `config`, so the caller must keep the configuration alive while
// using them.
std::vector<CashConfig::Card> CashConfig::Cards(const nlohmann::json& config) {
  const auto rows = config.is_object() ? config.find(ROWS_KEY) : config.end();
  // The object test comes first, so `rows` is compared and dereferenced only for an object.
  if (!config.is_object() || rows == config.end() || !rows->is_array()) {
    engine::Log::Error(engine::Cat("cash configuration: no array under '", ROWS_KEY, "'"));
    return {};
  }
  std::vector<Card> cards;
  for (const nlohmann::json& row : *rows)
    if (CashDocument::IsDocument(row, kOwner))
      cards.push_back({&row, CashDocument::Text(row, KIND_KEY, kOwner).value_or("")});
  return cards;
}
