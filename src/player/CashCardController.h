#pragma once
// A cash card: what a redemption offer is worth and how much cash or tokens it needs. A tap tells
// the player how far the balance still is; redeeming is not this card's job.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class CashCardController : public engine::Component {
 public:
  // The card kinds (mAmountType): paid from the cash balance or from the tokens.
  static constexpr const char* CASH_TYPE = "cash";
  static constexpr const char* TOKEN_TYPE = "token";
  // Child names.
  static constexpr const char* WORTH_NAME = "Worth";
  static constexpr const char* AMOUNT_NAME = "Amount";
  static constexpr const char* CURRENCY_NAME = "Currency";
  static constexpr const char* AMOUNT_IMG_NAME = "AmountIcon";
  static constexpr const char* BUTTON_NAME = "Button";
  static constexpr const char* BACKGROUND_NAME = "Background";
  // Members of the card document.
  static constexpr const char* AMOUNT_KEY = "amount";
  static constexpr const char* WORTH_KEY = "worth";
  static constexpr const char* STYLE_KEY = "style";
  // Images.
  static constexpr const char* CASH_ICON = "common/icon_coin";
  static constexpr const char* TOKEN_ICON = "common/icon_token";
  static constexpr const char* BACKGROUND_1 = "ui_redeem/card_bg_1";
  static constexpr const char* BACKGROUND_2 = "ui_redeem/card_bg_2";
  // Every cash card opens at this cash balance, whatever its own amount.
  static constexpr double CASH_THRESHOLD = 200;
  static constexpr const char* CASH_TIP = "Cash out opens at 200 in cash";
  static constexpr const char* TOKEN_TIP_PREFIX = "Collect ";
  static constexpr const char* TOKEN_TIP_SUFFIX = " more tokens for this card";

  engine::Ref<engine::Text> mWorthText;
  engine::Ref<engine::Text> mAmountText;
  engine::Ref<engine::Text> mCurrency;
  engine::Ref<engine::Image> mAmountImg;
  engine::Ref<engine::Button> mBtn;
  std::shared_ptr<const nlohmann::json> mCardData;
  std::string mAmountType;

  void Awake() override;
  void SetCardData(const nlohmann::json& jsonData, const std::string& amountType);
  void OnBtnClick();

  // Shows the cash icon or the token icon in `image` (transaction rows use the same two).
  static void ShowIcon(engine::Image* image, bool cash);
};
