/*
 * Redraws the collection from the player's fruits whenever the panel is enabled: the header with
 * the number of kinds first, then the count in each owned fruit's cell. Cells and labels are
 * looked up by name on every redraw, so no pointers are kept between showings.
 */
#include "ui/FruitPanelController.h"

#include <string>

#include "common/GameTool.h"
#include "common/PanelTexts.h"
#include "common/UIPanelName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/GameConfig.h"
#include "player/HudFruitsController.h"
#include "player/PlayerManager.h"

namespace {
int KindsOwned() {
  // Counts the entries of the player's collection, not the pieces of fruit; without a player the
  // answer is 0.
  PlayerManager* player = PlayerManager::Instance();
  return player ? static_cast<int>(player->GetPlayerFruits().size()) : 0;
}
}  // namespace

FruitPanelController::FruitPanelController()
    : FramedPanelController(UIPanelName::UI_PANEL_FRUITS, FramedPanelController::BACK_NAME) {}

void FruitPanelController::Start() {
  FramedPanelController::Start();
  if (engine::GameObject* redeem = gameObject().FindDeep(REDEEM_BUTTON_NAME)) redeem->SetActive(false);
}

void FruitPanelController::OnEnable() { UpdateFruits(); }

void FruitPanelController::UpdateFruits() {
  InitFruitsText();
  InitFruits();
}

void FruitPanelController::InitFruitsText() {
  engine::GameObject* header = gameObject().FindDeep(HEADER_LABEL_NAME);
  if (auto* label = header ? header->GetComponent<engine::Text>() : nullptr)
    label->text = HEADER_PREFIX + std::to_string(KindsOwned()) + HudFruitsController::FRUITS_SUFFIX;
}

void FruitPanelController::InitFruits() {
  // Without a player the cells keep their last look.
  PlayerManager* player = PlayerManager::Instance();
  if (!player) return;
  for (const auto& entry : player->GetPlayerFruits()) {
    const int id = entry.first;
    const int count = player->GetPlayerFruitWithID(id);
    engine::GameObject* cell = gameObject().FindDeep(CELL_PREFIX + std::to_string(id));
    if (!cell) {
      // Every fruit id has a cell: a missing one is a fault of the scene.
      engine::Log::Error("FruitPanelController: no cell for fruit " + std::to_string(id));
      return;
    }
    engine::GameObject* countObject = cell->Find(COUNT_LABEL_NAME);
    // The label is optional: a cell without one is still lit below.
    auto* label = countObject ? countObject->GetComponent<engine::Text>() : nullptr;
    // A count of 0 writes the number but leaves the colours alone, so the cell keeps the look it
    // had.
    if (count > 0) {
      if (auto* image = cell->GetComponent<engine::Image>()) image->color = engine::Color::White();
      if (label) label->color = engine::Color::Black();
    }
    if (label) label->text = std::to_string(count);
  }
}

void FruitPanelController::OnBack() { OnClose(); }

void FruitPanelController::OnRedeem() {
  // With 25 kinds configured and 2 owned, the tip reads "Collect 23 more kinds of fruit to redeem
  // them".
  const int missing = static_cast<int>(GameConfig::FRUITS_CONFIG().size()) - KindsOwned();
  GameTool::ShowTip(REDEEM_TIP_PREFIX + std::to_string(missing) + REDEEM_TIP_SUFFIX, PanelTexts::TIP_SECONDS);
}
