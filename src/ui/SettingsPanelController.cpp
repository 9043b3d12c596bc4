/*
 * Gives the settings panel's two link buttons handlers that open an address from the deployment
 * configuration.
 */
#include "ui/SettingsPanelController.h"

#include "common/DeployConfig.h"
#include "common/UIPanelName.h"
#include "engine/core/GameObject.h"
#include "engine/platform/OpenURL.h"
#include "ui/PanelButtons.h"

SettingsPanelController::SettingsPanelController()
    : FramedPanelController(UIPanelName::UI_PANEL_SETTINGS, FramedPanelController::BACK_NAME) {}

void SettingsPanelController::Start() {
  FramedPanelController::Start();
  // A button missing here is only logged, and the other one still gets its handler.
  PanelButtons::OnClick(gameObject(), TERMS_BUTTON_NAME, [this] { OnClickTerms(); });
  PanelButtons::OnClick(gameObject(), PRIVACY_BUTTON_NAME, [this] { OnClickPrivacy(); });
}

void SettingsPanelController::OnBack() { OnClose(); }
// The configuration is read at the click, not when the handler is added.
void SettingsPanelController::OnClickTerms() { engine::OpenURL(DeployConfig::Current().terms_url); }
void SettingsPanelController::OnClickPrivacy() { engine::OpenURL(DeployConfig::Current().terms_url); }
