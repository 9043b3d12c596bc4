/*
 * Fills one list row from a JSON document. Awake finds the child labels and the icon, SetItemData
 * stores the document, and UpdateItem writes it out, doing nothing until a document is set. Each
 * value is read on its own: a text whose value or label is missing stays as it was while the
 * others still change.
 */
#include "player/TransactionItemController.h"

#include <nlohmann/json.hpp>

#include "common/ChildComponent.h"
#include "common/FloatText.h"
#include "common/GameTool.h"
#include "common/NumberText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/CashCardController.h"
#include "player/CashDocument.h"

namespace {
using Card = CashCardController;
constexpr const char* kOwner = "transaction";
}  // namespace

void TransactionItemController::Awake() {
  mTitleText = ChildComponent<engine::Text>(&gameObject(), TITLE_NAME);
  mEmailText = ChildComponent<engine::Text>(&gameObject(), EMAIL_NAME);
  mTimeText = ChildComponent<engine::Text>(&gameObject(), TIME_NAME);
  mStateText = ChildComponent<engine::Text>(&gameObject(), STATE_NAME);
  engine::GameObject* group = gameObject().FindDeep(AMOUNT_GROUP_NAME);
  mIconImg = ChildComponent<engine::Image>(group, Card::AMOUNT_IMG_NAME);
  mInAmoutText = ChildComponent<engine::Text>(group, Card::AMOUNT_NAME);
}

void TransactionItemController::SetItemData(const nlohmann::json& data) {
  // A copy of its own, so the row does not depend on the caller's document staying alive.
  mItemData = std::make_shared<const nlohmann::json>(data);
  UpdateItem();
}

void TransactionItemController::UpdateItem() {
  if (!mItemData) return;
  const nlohmann::json& data = *mItemData;
  if (!CashDocument::IsDocument(data, kOwner)) return;
  // A missing type counts as 0, so the row takes the non-cash icon and amount format.
  const bool cash = CashDocument::Int(data, TYPE_KEY, kOwner).value_or(0) == 1;
  const int32_t titleType = CashDocument::Int(data, TITLE_TYPE_KEY, kOwner).value_or(0);

  // Only title_type 1 gives " cash out"; every other value, or none, gives " gift card".
  if (auto worth = CashDocument::Float(data, Card::WORTH_KEY, kOwner); worth && mTitleText)
    mTitleText->text = TITLE_PREFIX + FloatText(*worth) + (titleType == 1 ? TITLE_SUFFIX_1 : TITLE_SUFFIX_2);
  if (auto account = CashDocument::Text(data, ACCOUNT_KEY, kOwner); account && mEmailText)
    mEmailText->text = EMAIL_PREFIX + *account;
  if (auto time = CashDocument::Text(data, TIME_KEY, kOwner); time && mTimeText) mTimeText->text = *time;

  if (auto state = CashDocument::Int(data, STATE_KEY, kOwner); state && mStateText) {
    struct Look {
      engine::Color color;
      const char* text;
    };
    // Stays empty for a state outside 1 to 4, and the label then keeps its colour and text.
    std::optional<Look> look;
    if (*state == 1 || *state == 2) look = Look{PENDING_COLOR, STATE_PENDING};
    if (*state == 3) look = Look{PAID_COLOR, STATE_PAID};
    if (*state == 4) look = Look{DECLINED_COLOR, STATE_DECLINED};
    if (look) {
      mStateText->color = look->color;
      mStateText->text = look->text;
    }
  }

  Card::ShowIcon(mIconImg.get(), cash);
  if (auto amount = CashDocument::Double(data, Card::AMOUNT_KEY, kOwner); amount && mInAmoutText)
    mInAmoutText->text = cash ? DoubleText(*amount) : GameTool::SimplifyNumber(*amount);
}
