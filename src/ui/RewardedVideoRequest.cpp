/*
 * Follows a rewarded video from request to close: Start raises a flag once the ad service accepts,
 * and Watched lowers it and tells whether the reward is due.
 */
#include "ui/RewardedVideoRequest.h"

#include "common/GameTool.h"
#include "common/PanelTexts.h"
#include "common/RandomTool.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "services/GameAd.h"

bool RewardedVideoRequest::Start(engine::Component& owner, std::function<void(bool)> onClosed) {
  engine::Ref<engine::Component> guard(owner);
  GameAd* ad = GameAd::Instance();
  const bool started = ad && ad->ShowRewardedAd([guard, onClosed = std::move(onClosed)](bool pResult) {
    if (guard) onClosed(pResult);
  });
  if (!started)
    GameTool::ShowTip(NO_VIDEO_TIP, PanelTexts::TIP_SECONDS);
  else
    mStartRewardVideo = true;
  return started;
}

bool RewardedVideoRequest::Watched(bool pResult) {
  const bool due = pResult && mStartRewardVideo;
  // Lowered after it is read, so a second close without a new Start earns nothing.
  mStartRewardVideo = false;
  return due;
}

void RewardedVideoRequest::MaybeShowInterstitial() {
  if (RandomTool::Random100(INTERSTITIAL_PERCENT))
    if (GameAd* ad = GameAd::Instance()) ad->ShowInterstitial(nullptr);
}
