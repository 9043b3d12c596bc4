/*
 * Fills a card's labels, icon and background from a JSON document and answers taps with a tip
 * about the missing balance. Awake finds the child components, so it has to run before SetCardData
 * for the labels to be filled. SetCardData keeps the document and the card kind, which OnBtnClick
 * later compares with the player's balance.
 */
#include "player/CashCardController.h"

#include <nlohmann/json.hpp>

#include "common/ChildComponent.h"
#include "common/FloatText.h"
#include "common/GameTool.h"
#include "common/Money.h"
#include "common/NumberText.h"
#include "common/PanelTexts.h"
#include "common/ThemeManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/CashDocument.h"
#include "player/PlayerManager.h"

namespace {
constexpr const char* kOwner = "cash card";
}  // namespace

void CashCardController::Awake() {
  mWorthText = ChildComponent<engine::Text>(&gameObject(), WORTH_NAME);
  mAmountText = ChildComponent<engine::Text>(&gameObject(), AMOUNT_NAME);
  mCurrency = ChildComponent<engine::Text>(&gameObject(), CURRENCY_NAME);
  mAmountImg = ChildComponent<engine::Image>(&gameObject(), AMOUNT_IMG_NAME);
  mBtn = ChildComponent<engine::Button>(&gameObject(), BUTTON_NAME);
  if (mBtn) mBtn->onClick.AddListener([this] { OnBtnClick(); });
}

void CashCardController::SetCardData(const nlohmann::json& jsonData, const std::string& amountType) {
  // The card keeps its own copy, so the caller's document may go away before a tap reads the
  // amount from it.
  mCardData = std::make_shared<const nlohmann::json>(jsonData);
  mAmountType = amountType;
  if (!CashDocument::IsDocument(jsonData, kOwner)) return;
  const bool cash = amountType == CASH_TYPE, token = amountType == TOKEN_TYPE;

  if (cash || token) ShowIcon(mAmountImg.get(), cash);
  // A member that is missing or does not parse leaves its label's text as it was.
  if (auto worth = CashDocument::Float(jsonData, WORTH_KEY, kOwner); worth && mWorthText)
    mWorthText->text = FloatText(*worth);
  if (auto amount = CashDocument::Double(jsonData, AMOUNT_KEY, kOwner); amount && mAmountText) {
    // Token amounts go through SimplifyNumber, cash amounts are written by DoubleText; another
    // kind leaves the label alone.
    if (token) mAmountText->text = GameTool::SimplifyNumber(*amount);
    if (cash) mAmountText->text = DoubleText(*amount);
  }

  const std::optional<int32_t> style = CashDocument::Int(jsonData, STYLE_KEY, kOwner);
  // Without a readable style the colours and background stay as they are. Style 1 means black text
  // on BACKGROUND_1, and other numbers mean white text on BACKGROUND_2.
  if (!style) return;
  const bool light = *style == 1;
  const engine::Color color = light ? engine::Color::Black() : engine::Color::White();
  for (engine::Text* label : {mWorthText.get(), mAmountText.get(), mCurrency.get()})
    if (label) label->color = color;
  if (auto* background = ChildComponent<engine::Image>(&gameObject(), BACKGROUND_NAME))
    background->sprite = ThemeManager::Instance()->loadImagePath(light ? BACKGROUND_1 : BACKGROUND_2);
}

void CashCardController::ShowIcon(engine::Image* image, bool cash) {
  if (!image) return;
  image->sprite = ThemeManager::Instance()->loadImagePath(cash ? CASH_ICON : TOKEN_ICON);
  image->color = engine::Color::White();
}

void CashCardController::OnBtnClick() {
  PlayerManager* player = PlayerManager::Instance();
  if (!player) return;
  if (mAmountType == CASH_TYPE) {
    // In whole cents, as the balance is kept: 199.99 is short of 200, 200.00 is not.
    if (player->GetPlayerCoinCents() < Money::ToCents(CASH_THRESHOLD))
      GameTool::ShowTip(CASH_TIP, PanelTexts::TIP_SECONDS);
    // A cash card ends here whatever the balance: from 200 on, a tap shows nothing.
    return;
  }
  if (mAmountType != TOKEN_TYPE || !mCardData) return;
  const std::optional<double> amount = CashDocument::Double(*mCardData, AMOUNT_KEY, kOwner);
  if (!amount) return;
  // The shortfall is the card's amount less the tokens held: amount 50 with 20 tokens leaves 30 to
  // collect. At zero or below no tip appears.
  const double missing = *amount - FloatAsDecimal(player->GetPlayerToken());
  if (missing > 0)
    GameTool::ShowTip(TOKEN_TIP_PREFIX + DoubleText(missing) + TOKEN_TIP_SUFFIX, PanelTexts::TIP_SECONDS);
}
