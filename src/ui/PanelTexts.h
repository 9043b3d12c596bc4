#pragma once
// What the panels' toasts share.
struct PanelTexts {
  static constexpr float TIP_SECONDS = 1.5f;
};
