/*
 * Fills in a panel that offers balls for a video or, in one of its two layouts, for coins. Start
 * binds the buttons and activates one layout, and Refresh then keeps rewriting the labels from the
 * player's current state. A tap on the video button goes through OnClickFreeAD to the video
 * request, whose result comes back to OnRewardedVideoClosed, where the balls are paid and the
 * panel closes.
 */
#include "ui/ADTipPanelController.h"

#include "common/GameTool.h"
#include "common/PanelTexts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/PendingRewards.h"
#include "player/PlayerManager.h"

namespace {
constexpr float kCoinEpsilon = 0.000001f;

engine::Button* ButtonIn(engine::GameObject* root, const char* name) {
  engine::GameObject* child = root ? root->FindDeep(name) : nullptr;
  return child ? child->GetComponent<engine::Button>() : nullptr;
}
}  // namespace

void ADTipPanelController::Start() {
  FramedPanelController::Start();
  organicObject = gameObject().FindDeep(ORGANIC_NAME);
  nonOrganicObject = gameObject().FindDeep(NON_ORGANIC_NAME);
  button = ButtonIn(organicObject.get(), FREE_AD_NAME);
  if (button) button->onClick.AddListener([this] { OnClickFreeAD(button.get()); });
  // Both layouts name this button alike, so each is searched under its own root. The handler
  // carries its own button, so that the double-tap block falls on the one tapped and not on the
  // member.
  if (engine::Button* other = ButtonIn(nonOrganicObject.get(), FREE_AD_NAME))
    other->onClick.AddListener(
        [this, shown = engine::Ref<engine::Button>(other)] { OnClickFreeAD(shown.get()); });
  if (engine::Button* buy = ButtonIn(organicObject.get(), BUY_NAME))
    buy->onClick.AddListener([this] { OnClickBuy(); });
  const PlayerManager* player = PlayerManager::Instance();
  // Without a player this is false, and the non-organic layout is shown.
  const bool organic = player && player->IsOrganicLimit(false);
  if (organicObject) organicObject->SetActive(organic);
  if (nonOrganicObject) nonOrganicObject->SetActive(!organic);
  Refresh();
}

void ADTipPanelController::OnEnable() { Refresh(); }

void ADTipPanelController::Update() { Refresh(); }

engine::Text* ADTipPanelController::Label(const char* name) const {
  engine::GameObject* child = gameObject().FindDeep(name);
  return child ? child->GetComponent<engine::Text>() : nullptr;
}

std::string ADTipPanelController::NextBallText(int ball, int ballMax, int secondsLeft) {
  // Tested first, so a full stock shows its text whatever the timer holds.
  if (ball >= ballMax) return STOCK_FULL_TEXT;
  if (secondsLeft < 0) return "";  // not counted yet
  const int seconds = secondsLeft % 60;
  // The extra zero keeps seconds at two digits: 299 gives 4:59 and 65 gives 1:05.
  return engine::Cat(NEXT_BALL_PREFIX, secondsLeft / 60, seconds < 10 ? ":0" : ":", seconds);
}

void ADTipPanelController::Refresh() {
  const PlayerManager* player = PlayerManager::Instance();
  if (!player) return;
  const int refills = player->GetRecoverBallTimes();
  if (engine::Text* t = Label(BALLS_NAME)) t->text = engine::Cat(BALLS_PREFIX, player->GetPlayerBall());
  if (engine::Text* t = Label(NEXT_BALL_NAME))
    t->text = NextBallText(player->GetPlayerBall(), player->BALL_MAX, player->GetTimerCount());
  if (engine::Text* t = Label(REFILLS_NAME)) t->text = engine::Cat(REFILLS_PREFIX, refills);
  if (engine::Text* t = Label(OFFER_NAME)) t->text = refills > 0 ? OFFER_TEXT : NO_REFILLS_OFFER_TEXT;
}

void ADTipPanelController::OnCloseBtnClicked() {
  OnClose();
  RewardedVideoRequest::MaybeShowInterstitial();
}

void ADTipPanelController::OnClickFreeAD(engine::Button* shown) {
  // Comes before the checks, so that a tap which only leads to the tip is blocked from repeating
  // too.
  GameTool::PreventMultipleClicks(shown, RewardedVideoRequest::BLOCK_SECONDS);
  PlayerManager* player = PlayerManager::Instance();
  if (!player) return;
  if (player->GetRecoverBallTimes() <= 0) {
    GameTool::ShowTip(NO_REFILLS_TIP, PanelTexts::TIP_SECONDS);
    OnClose();
    return;
  }
  mVideo.Start(*this, [this](bool pResult) { OnRewardedVideoClosed(pResult); });
}

void ADTipPanelController::OnRewardedVideoClosed(bool pResult) {
  if (!mVideo.Watched(pResult)) return;
  PendingRewards::Pay(PendingRewards::VIDEO_BALLS, VIDEO_BALLS, [](int32_t balls) {
    // The player is fetched again because this runs after the video, well after the tap that
    // started it.
    if (PlayerManager* player = PlayerManager::Instance()) player->AddVideoBalls(balls);
  });
  OnClose();
}

void ADTipPanelController::OnClickBuy() {
  PlayerManager* player = PlayerManager::Instance();
  if (!player) return;
  const float coins = player->GetPlayerCoin() - BUY_PRICE;
  // The purchase has to leave something over: 0.75 coins leave 0.25 and buy, while exactly 0.5
  // leaves 0 and gets the tip.
  if (coins > kCoinEpsilon) {
    player->SetPlayerCoin(coins);
    player->ChangeBall(BUY_BALLS);
    OnClose();
  } else {
    GameTool::ShowTip(NOT_ENOUGH_COINS_TIP, PanelTexts::TIP_SECONDS);
  }
}
