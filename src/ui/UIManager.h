#pragma once
// The panel registry: panels are registered by their object names, shown and hidden by name.
// The UI canvas is on exactly while a panel is shown; the menu, spin and (opened directly)
// fruits and cash-out panels pause the game and bring the decorations forward.
#include <map>
#include <string>

#include "common/PanelOpener.h"
#include "engine/core/Object.h"
#include "ui/BaseUIManager.h"
#include "ui/BaseUIPanel.h"

class UIManager : public BaseUIManager<UIManager>, public PanelOpener {
 public:
  static constexpr const char* OBJECT_NAME = "UIManager";

  std::map<std::string, engine::Ref<BaseUIPanel>> uiPanels;

  // Also the PanelOpener of the lower layers.
  void Awake() override;
  void OnDestroy() override;

  // Registers and deactivates every active panel not yet registered.
  void Init();
  // Null, with an error log line and no change, for a name that is not registered.
  engine::GameObject* ShowUI(const std::string& name) override;
  void HideUI(const std::string& name);
  BaseUIPanel* GetUIPanel(const std::string& name) const;

 private:
  bool IsActive(const std::string& name, bool isActive);
  void AdapterShowSetup();
  void AdapterHideSetup();
  bool PanelShown(const char* name) const;
  // The panels that pause the game when they are opened without the menu.
  static bool PausesOutsideMenu(const std::string& name);
};
