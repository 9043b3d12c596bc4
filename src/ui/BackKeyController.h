#pragma once
// Esc closes the panel drawn on top, as its close control would, and does nothing else: with no
// panel shown, or while an ad covers the screen, the key is ignored.
#include "engine/core/Component.h"

class BaseUIPanel;

class BackKeyController : public engine::Component {
 public:
  void Awake() override { SetUpdatingOnInputOnly(true); }
  void Update() override;

  // The shown panel drawn last (on top of the others), or null.
  static BaseUIPanel* TopPanel();
  // Closes the top panel; false when none is shown.
  static bool CloseTopPanel();
};
