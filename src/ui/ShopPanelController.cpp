/*
 * Binds the shop's four buttons to their handlers and answers taps with toasts. Start lets the
 * base class start first, then finds each button by its object name under the panel. The handlers
 * keep no state and go through GameTool::ShowTip; the close button and OnBack both end in the
 * inherited OnClose.
 */
#include "ui/ShopPanelController.h"

#include "common/GameTool.h"
#include "common/PanelTexts.h"
#include "common/UIPanelName.h"
#include "engine/core/GameObject.h"
#include "ui/ADTipPanelController.h"
#include "ui/ButtonLook.h"
#include "ui/PanelButtons.h"

ShopPanelController::ShopPanelController()
    : FramedPanelController(UIPanelName::UI_PANEL_SHOP, FramedPanelController::BACK_NAME) {}

void ShopPanelController::Start() {
  FramedPanelController::Start();
  engine::GameObject& self = gameObject();
  PanelButtons::OnClick(self, BUTTON_NAMES[0], [this] { OnBtn1Click(); });
  PanelButtons::OnClick(self, BUTTON_NAMES[1], [this] { OnBtn2Click(); });
  PanelButtons::OnClick(self, BUTTON_NAMES[2], [this] { OnBtn3Click(); });
  PanelButtons::OnClick(self, BUTTON_NAMES[3], [this] { OnBtn4Click(); });
  // A layout without this group is accepted: the lookup is checked and the step skipped.
  if (engine::GameObject* group = self.FindDeep(HIDDEN_GROUP_NAME)) group->SetActive(false);
  // The first offer does nothing yet: it looks disabled rather than broken.
  if (engine::GameObject* first = self.FindDeep(BUTTON_NAMES[0])) ButtonLook::SetEnabled(*first, false);
}

void ShopPanelController::OnBtn2Click() { GameTool::ShowTip(RESTORE_TIP, PanelTexts::TIP_SECONDS); }
void ShopPanelController::OnBtn3Click() {
  GameTool::ShowTip(ADTipPanelController::NOT_ENOUGH_COINS_TIP, PanelTexts::TIP_SECONDS);
}
void ShopPanelController::OnBtn4Click() { OnBtn3Click(); }
void ShopPanelController::OnBack() { OnClose(); }
