/*
 * Shows the size of the player's fruit collection in a text label and opens the fruits panel from
 * a button. Start draws the count once, then a balance listener redraws it after each fruit
 * change.
 */
#include "player/HudFruitsController.h"

#include "common/PanelOpener.h"
#include "common/UIPanelName.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/PlayerManager.h"

void HudFruitsController::Start() {
  if (auto* label = gameObject().Find(LABEL_NAME)) amount = label->GetComponent<engine::Text>();
  updateFruits();
  PlayerManager::AddBalanceListener(*this, PlayerManager::Balance::Fruits, [this] { updateFruits(); });
  if (auto* child = gameObject().Find(FRUIT_BUTTON_NAME)) {
    mFruitBtn = child->GetComponent<engine::Button>();
    if (mFruitBtn) mFruitBtn->onClick.AddListener([this] { OnFruitBtn(); });
  }
}

void HudFruitsController::updateFruits() {
  auto* player = PlayerManager::Instance();
  // Counts the entries, not the sum of their numbers: two ids held three times each read "2/25".
  if (amount && player) amount->text = std::to_string(player->GetPlayerFruits().size()) + FRUITS_SUFFIX;
}

void HudFruitsController::OnFruitBtn() { PanelOpener::Show(UIPanelName::UI_PANEL_FRUITS); }
