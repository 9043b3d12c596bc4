/*
 * Connects the menu's buttons to the panels they show and to the contact service. Start adds the
 * click handlers first and then, when the player's organic limit applies, shifts the three lower
 * buttons up one place.
 */
#include "ui/MenuPanelController.h"

#include "common/UIPanelName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "player/PlayerManager.h"
#include "services/NativeUtilManager.h"
#include "ui/PanelButtons.h"
#include "ui/UIManager.h"

MenuPanelController::MenuPanelController()
    : FramedPanelController(UIPanelName::UI_PANEL_MENU, FramedPanelController::BACK_NAME) {}

void MenuPanelController::Awake() {
  if (engine::GameObject* hidden = gameObject().FindDeep(HIDDEN_CHILD_NAME)) hidden->SetActive(false);
}

void MenuPanelController::Start() {
  FramedPanelController::Start();
  engine::GameObject& self = gameObject();
  // The result is ignored on purpose of the flow: a missing button is logged by OnClick and the
  // remaining ones still get their handlers.
  PanelButtons::OnClick(self, SHOP_BUTTON_NAME, [this] { OnShop(); });
  PanelButtons::OnClick(self, FRUIT_BUTTON_NAME, [this] { OnFruit(); });
  PanelButtons::OnClick(self, SETTINGS_BUTTON_NAME, [this] { OnSettings(); });
  PanelButtons::OnClick(self, CONTACT_BUTTON_NAME, [this] { OnContact(); });
  PlayerManager* player = PlayerManager::Instance();
  // Without a player the scene's own layout stays.
  if (player && player->IsOrganicLimit(false)) {
    // Without the shop: every button below it moves up one place.
    engine::GameObject* shop = self.FindDeep(SHOP_BUTTON_NAME);
    engine::GameObject* fruit = self.FindDeep(FRUIT_BUTTON_NAME);
    engine::GameObject* settings = self.FindDeep(SETTINGS_BUTTON_NAME);
    engine::GameObject* contact = self.FindDeep(CONTACT_BUTTON_NAME);
    // Moves all three or none, so an incomplete menu keeps its layout.
    if (shop && fruit && settings && contact) {
      // The old positions are copied before anything moves. With shop, fruit and settings at y
      // 300, 200 and 100, fruit goes to 300, settings to 200 and contact to 100; reading fruit's
      // place after its move would put settings at 300 as well.
      const engine::Vec3 shopAt = shop->transform().localPosition();
      const engine::Vec3 fruitAt = fruit->transform().localPosition();
      const engine::Vec3 settingsAt = settings->transform().localPosition();
      fruit->transform().SetLocalPosition({shopAt.x, shopAt.y, 0});
      settings->transform().SetLocalPosition({fruitAt.x, fruitAt.y, 0});
      contact->transform().SetLocalPosition({settingsAt.x, settingsAt.y, 0});
    }
  }
}

void MenuPanelController::OnBack() { OnClose(); }
void MenuPanelController::OnShop() { UIManager::Instance()->ShowUI(UIPanelName::UI_PANEL_SHOP); }
void MenuPanelController::OnFruit() { UIManager::Instance()->ShowUI(UIPanelName::UI_PANEL_FRUITS); }
void MenuPanelController::OnSettings() { UIManager::Instance()->ShowUI(UIPanelName::UI_PANEL_SETTINGS); }

void MenuPanelController::OnContact() {
  if (NativeUtilManager* native = NativeUtilManager::Instance()) native->OnContactUS();
}
