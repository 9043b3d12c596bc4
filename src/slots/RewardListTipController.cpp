/*
 * Fills the prize rows with symbol pictures each time the panel is enabled, so they follow the
 * machine's current symbols. The machine is looked up under the board; without a board or machine,
 * the general symbol image is used instead.
 */
#include "slots/RewardListTipController.h"

#include <string>

#include "board/GameCanvasController.h"
#include "common/GameTool.h"
#include "common/ThemeManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "slots/SlotsController.h"
#include "slots/SlotsPrizes.h"

void RewardListTipController::OnEnable() {
  GameCanvasController* board = GameTool::GetGameCanvasController();
  engine::GameObject* machineObject =
      board ? board->gameObject().FindDeep(GameCanvasController::SLOTS_OBJECT_NAME) : nullptr;
  const SlotsController* machine = machineObject ? machineObject->GetComponent<SlotsController>() : nullptr;
  for (const SlotsPrize& prize : SLOTS_PRIZES) {
    engine::GameObject* row = gameObject().FindDeep(ROW_PREFIX + std::to_string(prize.symbol));
    // A prize without a row in the layout is skipped, and the others are still filled.
    if (!row) continue;
    const std::string image =
        machine ? machine->CurrentSymbolImage(prize.symbol) : SlotsSymbols::SymbolImage(prize.symbol);
    // Loaded once per prize, then shared by its three reel pictures.
    const engine::SpritePtr sprite = ThemeManager::Instance()->loadImagePath(image);
    for (int reel = 1; reel <= 3; ++reel)
      if (engine::GameObject* symbol = row->Find(SYMBOL_NAME + std::to_string(reel)))
        if (auto* picture = symbol->GetComponent<engine::Image>()) picture->sprite = sprite;
  }
}
