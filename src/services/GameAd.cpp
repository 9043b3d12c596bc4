/*
 * Runs the cycle of loading, showing and reloading for one interstitial and one rewarded video.
 * Start hooks into the SDK and starts it, OnInitialized registers the event handlers and asks for
 * the first loads, and from then on each closed or failed ad leads to a new load. Delays are
 * stored as real-time due stamps that Update polls, and Update switches itself off while none is
 * armed, so a timer has to be set through Arm.
 */
#include "services/GameAd.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugMenu.h"
#include "services/SimulatedAdsSdk.h"

namespace {
double Now() { return engine::Time::realtimeSinceStartup; }

// Runs `action` once the due stamp has passed, and disarms it.
template <class Fn>
void RunWhenDue(double& due, Fn&& action) {
  // A negative stamp means not armed; the tolerance keeps a rounding error from costing another
  // frame.
  if (due < 0 || Now() < due - 1e-9) return;
  // Disarmed before the action runs, because the action may lead to the same timer being armed
  // again and that new stamp must survive.
  due = -1;
  action();
}
}  // namespace

float GameAd::RetryDelay(int attempt) {
  // The clamp bounds both the wait and the shift: attempt 1 gives 2 seconds, attempt 6 and beyond
  // give 64.
  return static_cast<float>(1 << std::clamp(attempt, 0, MAX_RETRY_EXPONENT));
}

void GameAd::Awake() {
  SetInstance();
  // An SDK given through SetSdk before this point is kept. Start uses mSdk without a check and
  // relies on this line.
  if (!mSdk) mSdk = &scene().GetOrCreateSystem<SimulatedAdsSdk>();
}

void GameAd::OnDestroy() { ClearInstance(); }

void GameAd::Start() {
  // Subscribed before Initialize, so the event is not missed if the SDK reports back at once.
  mSdk->SubscribeInitialized([this] { OnInitialized(); });
  mSdk->SetVerboseLogging(false);
  mSdk->SetSdkKey(SdkKey);
  mSdk->Initialize();
  // The debug entries change switches that only the simulated SDK has, so with another SDK they
  // are not added.
  if (auto* simulated = dynamic_cast<SimulatedAdsSdk*>(mSdk)) {
    engine::DebugMenu::Add(*this, "Ads: toggle fill", [simulated] {
      simulated->fill = !simulated->fill;
      engine::Log::Debug(engine::Cat("debug: ad fill ", simulated->fill));
    });
    engine::DebugMenu::Add(*this, "Ads: toggle display failure", [simulated] {
      simulated->displayFails = !simulated->displayFails;
      engine::Log::Debug(engine::Cat("debug: ad display failure ", simulated->displayFails));
    });
  }
}

void GameAd::OnInitialized() {
  engine::Log::Debug(INIT_LOG_LINE);
  AdEvents full;
  full.onLoaded = [this](const std::string&) { interstitialRetryAttempt = 0; };
  full.onLoadFailed = [this](const std::string&, int) {
    // Counted before the delay is worked out, so the first failure waits 2 seconds and the second
    // 4; a successful load sets the count back to zero.
    ++interstitialRetryAttempt;
    Arm(mInterstitialRetryAt, RetryDelay(interstitialRetryAttempt));
  };
  full.onDisplayFailed = [this](const std::string&, int) {
    LoadInterstitial();
    if (mOnFullClose) mOnFullClose(false);
  };
  full.onHidden = [this](const std::string&) {
    LoadInterstitial();
    if (mOnFullClose) mOnFullClose(true);
  };
  full.onRevenuePaid = [this](const AdInfo& info) { TrackAdRevenue(info); };
  // Handlers go in before the first load, so that its outcome already reaches them.
  mSdk->SubscribeInterstitialEvents(std::move(full));
  LoadInterstitial();

  AdEvents video;
  video.onLoaded = [this](const std::string&) { rewardedRetryAttempt = 0; };
  video.onLoadFailed = [this](const std::string&, int) {
    ++rewardedRetryAttempt;
    Arm(mRewardedRetryAt, RetryDelay(rewardedRetryAttempt));
  };
  video.onDisplayFailed = [this](const std::string&, int) { OnRewardedClosed(false); };
  video.onDisplayed = [](const std::string&) {};
  video.onClicked = [](const std::string&) {};
  video.onHidden = [this](const std::string&) { OnRewardedClosed(true); };
  video.onRewardReceived = [](const std::string&) {};
  video.onRevenuePaid = [this](const AdInfo& info) { TrackAdRevenue(info); };
  mSdk->SubscribeRewardedEvents(std::move(video));
  LoadRewardedAd();
}

void GameAd::OnRewardedClosed(bool shown) {
  // Cleared before the callback runs; otherwise a callback that asks for the next video would be
  // refused as if this one were still showing.
  mRewardedShowing = false;
  LoadRewardedAd();
  // A copy: the callback may start the next request, which replaces the stored one.
  if (MaxVideoShown callback = mOnRewardClose) callback(shown);
}

void GameAd::Arm(double& due, double seconds) {
  due = Now() + seconds;
  // Update may have switched itself off, in which case the new stamp would go unnoticed.
  SetUpdating(true);
}

// The final check comes after all four timers have had their turn, so a stamp armed by one of
// their actions keeps the updates going.
void GameAd::Update() {
  RunWhenDue(mInterstitialRetryAt, [this] { LoadInterstitial(); });
  RunWhenDue(mRewardedRetryAt, [this] { LoadRewardedAd(); });
  RunWhenDue(mReloadVideoAt, [this] { ShowErrorReloadVideo(); });
  RunWhenDue(mReloadFullAt, [this] { ShowErrorReloadFull(); });
  // Nothing armed: no need to look until a timer is (always for a later frame).
  if (mInterstitialRetryAt < 0 && mRewardedRetryAt < 0 && mReloadVideoAt < 0 && mReloadFullAt < 0)
    SetUpdating(false);
}

bool GameAd::ShowRewardedAd(MaxVideoShown pCallback) {
  // Comes before the callback is stored, so a refused request cannot replace the callback that the
  // running video still has to call.
  if (mRewardedShowing) {
    engine::Log::Warn("ads: a rewarded video is showing already; the new request is refused");
    return false;
  }
  mOnRewardClose = std::move(pCallback);
  if (!HasVideo()) return false;
  // Armed before the video is shown, because LoadRewardedAd disarms it when the ad closes or
  // fails, which may happen within the show call. If neither comes in time, Update requests
  // another load.
  Arm(mReloadVideoAt, RELOAD_VIDEO_WATCHDOG_SECONDS);
  mRewardedShowing = true;
  mSdk->ShowRewardedAd(RewardedAdUnitId, {}, {});
  return true;
}

bool GameAd::ShowInterstitial(MaxVideoShown pCallback) {
  // After a request at 100 seconds the next can pass from 115 on. The stamp starts at 0, so
  // requests in the first 15 seconds are refused too, and a refusal here leaves the stored
  // callback alone.
  if (Now() - mLastFullTime < FULL_SPACING_SECONDS) return false;
  mOnFullClose = std::move(pCallback);
  mLastFullTime = static_cast<float>(Now());
  if (!HasFull()) return false;
  LoadInterstitial();
  mSdk->ShowInterstitial(InterstitialAdUnitId, {}, {});
  return true;
}

bool GameAd::HasVideo() const { return mSdk && mSdk->IsRewardedAdReady(RewardedAdUnitId); }

bool GameAd::HasFull() const { return mSdk && mSdk->IsInterstitialReady(InterstitialAdUnitId); }

void GameAd::LoadInterstitial() {
  // The load that follows does what this timer was waiting to do, so a pending one is cancelled.
  mReloadFullAt = -1;
  mSdk->LoadInterstitial(InterstitialAdUnitId);
}

void GameAd::LoadRewardedAd() {
  mReloadVideoAt = -1;
  mSdk->LoadRewardedAd(RewardedAdUnitId);
}
