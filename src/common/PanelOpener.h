#pragma once
// Shows a panel by its name for the layers below the panel manager (player, services). The panel
// manager is the one instance: SceneSingleton<PanelOpener>::Instance(), null while there is none.
#include <string>

#include "common/SceneSingleton.h"

class PanelOpener {
 public:
  // Null, with no change, for a name that is not registered.
  virtual engine::GameObject* ShowUI(const std::string& name) = 0;

  // ShowUI on the panel manager; nothing (said once in the log) while there is none.
  static engine::GameObject* Show(const std::string& name) {
    PanelOpener* panels = SceneSingleton<PanelOpener>::Instance();
    return panels ? panels->ShowUI(name) : nullptr;
  }

 protected:
  ~PanelOpener() = default;
};
