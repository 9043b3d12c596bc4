/*
 * Shows the player's ball count in a label and opens a panel from a button. Start finds the label,
 * fills it once and then registers updateBall as a balance listener, so later changes redraw it.
 */
#include "player/HudBallController.h"

#include <cmath>

#include "common/FloatText.h"
#include "common/PanelOpener.h"
#include "common/ShortNumber.h"
#include "common/UIPanelName.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/PlayerManager.h"

void HudBallController::Start() {
  if (auto* label = gameObject().Find(LABEL_NAME)) amount = label->GetComponent<engine::Text>();
  // The first fill is done by hand, so the label does not depend on a balance change to show the
  // count.
  updateBall();
  PlayerManager::AddBalanceListener(*this, PlayerManager::Balance::Ball, [this] { updateBall(); });
  if (auto* child = gameObject().Find(AD_TIP_BUTTON_NAME))
    if (auto* button = child->GetComponent<engine::Button>())
      button->onClick.AddListener([this] { OnAdTip(); });
}

std::string HudBallController::BallText(int ball) {
  const float value = static_cast<float>(ball);
  // 999999 still uses FloatText and 1000000 the short form; the absolute value treats negative
  // counts alike.
  return std::fabs(value) >= SHORT_FROM ? ShortNumberText(value) : FloatText(value);
}

void HudBallController::updateBall() {
  auto* player = PlayerManager::Instance();
  if (amount && player) amount->text = BallText(player->GetPlayerBall());
}

void HudBallController::OnAdTip() { PanelOpener::Show(UIPanelName::UI_PANEL_AD_TIP); }
