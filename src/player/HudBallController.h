#pragma once
// The ball counter at the top of the board; its button offers more balls.
#include "engine/core/Component.h"

namespace engine {
class Text;
}

class HudBallController : public engine::Component {
 public:
  static constexpr const char* LABEL_NAME = "Amount";
  static constexpr const char* AD_TIP_BUTTON_NAME = "AdTipButton";

  engine::Text* amount = nullptr;

  void Start() override;
  void updateBall();
  void OnAdTip();
};
