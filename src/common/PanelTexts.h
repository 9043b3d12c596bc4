#pragma once
// What the toasts of the panels and cards share.
struct PanelTexts {
  static constexpr float TIP_SECONDS = 1.5f;
};
