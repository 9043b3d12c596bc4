#pragma once
// One row of the transactions list: a past redemption with its worth, account, time and state.
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class TransactionItemController : public engine::Component {
 public:
  // Child names; the icon and the amount label sit in the group AMOUNT_GROUP_NAME under the
  // card's names for them.
  static constexpr const char* TITLE_NAME = "Title";
  static constexpr const char* EMAIL_NAME = "Account";
  static constexpr const char* TIME_NAME = "Time";
  static constexpr const char* STATE_NAME = "State";
  static constexpr const char* AMOUNT_GROUP_NAME = "InAmount";
  // Members of the transaction document; worth and amount share the card's keys.
  static constexpr const char* TYPE_KEY = "type";
  static constexpr const char* TITLE_TYPE_KEY = "title_type";
  static constexpr const char* ACCOUNT_KEY = "account";
  static constexpr const char* TIME_KEY = "time";
  static constexpr const char* STATE_KEY = "state";
  // Texts.
  static constexpr const char* TITLE_PREFIX = "$";
  static constexpr const char* TITLE_SUFFIX_1 = " cash out";
  static constexpr const char* TITLE_SUFFIX_2 = " gift card";
  static constexpr const char* EMAIL_PREFIX = "To ";
  static constexpr const char* STATE_PENDING = "Pending";
  static constexpr const char* STATE_PAID = "Paid";
  static constexpr const char* STATE_DECLINED = "Declined";
  static constexpr engine::Color PENDING_COLOR{1, 0.86f, 0, 1};
  static constexpr engine::Color PAID_COLOR{0.3f, 0.85f, 0.39f, 1};
  static constexpr engine::Color DECLINED_COLOR{1, 0.33f, 0.3f, 1};

  std::shared_ptr<const nlohmann::json> mItemData;
  engine::Ref<engine::Text> mTitleText;
  engine::Ref<engine::Text> mEmailText;
  engine::Ref<engine::Text> mTimeText;
  engine::Ref<engine::Text> mStateText;
  engine::Ref<engine::Text> mInAmoutText;
  engine::Ref<engine::Image> mIconImg;

  void Awake() override;
  void SetItemData(const nlohmann::json& data);
  void UpdateItem();
};
