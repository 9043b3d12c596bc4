#pragma once
// The cash counter at the top of the board; a tap on it opens the cash-out screen.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class HudCoinController : public engine::Component {
 public:
  static constexpr const char* LABEL_NAME = "Amount";
  static constexpr const char* REDEEM_BUTTON_NAME = "Button";
  static constexpr float SHORT_FROM = 1e6f;  // from a million on, the short form (1.2M)

  engine::Text* amount = nullptr;
  engine::Ref<engine::Button> mRedeemBtn;

  void Start() override;
  void updateCoin();
  void OnRedeem();
  // The cash balance with two decimals ("12.35").
  static std::string CoinText(float coin);
  // The same text written over `out`, in the room it has.
  static void WriteCoinText(float coin, std::string& out);
};
