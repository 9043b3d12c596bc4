#pragma once
#include <string>
// The ball counter at the top of the board; its button offers more balls.
#include "engine/core/Component.h"

namespace engine {
class Text;
}

class HudBallController : public engine::Component {
 public:
  static constexpr const char* LABEL_NAME = "Amount";
  static constexpr const char* AD_TIP_BUTTON_NAME = "AdTipButton";
  static constexpr float SHORT_FROM = 1e6f;  // from a million on, the short form (1.2M)

  engine::Text* amount = nullptr;

  void Start() override;
  // The label text: the count in the default float form, from a million on the short form.
  static std::string BallText(int ball);
  void updateBall();
  void OnAdTip();
};
