#pragma once
// The ad service: starts the ads SDK, keeps one interstitial and one rewarded video loaded, retries
// failed loads with back-off and shows ads for the panels, calling their callback once the ad has
// closed (true) or failed to display (false).
#include <functional>
#include <string>

#include "common/SceneSingleton.h"
#include "engine/core/Component.h"
#include "services/AdsSdk.h"

using MaxVideoShown = std::function<void(bool pResult)>;

class GameAd : public engine::Component, public SceneSingleton<GameAd> {
 public:
  static constexpr float FULL_SPACING_SECONDS = 15;
  static constexpr float RELOAD_VIDEO_WATCHDOG_SECONDS = 10;
  static constexpr int MAX_RETRY_EXPONENT = 6;
  static constexpr const char* INIT_LOG_LINE = "ads: SDK initialised";

  // Deployment settings.
  std::string SdkKey;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;

  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  MaxVideoShown mOnRewardClose;
  MaxVideoShown mOnFullClose;
  float mLastFullTime = 0;  // real seconds since start of the last accepted interstitial request

  // The SDK to talk to; without one, the scene's simulated SDK.
  void SetSdk(AdsSdk* sdk) { mSdk = sdk; }
  AdsSdk* sdk() const { return mSdk; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // False when no video is ready, or while a rewarded video is on screen: then the stored
  // callback stays the running video's.
  bool ShowRewardedAd(MaxVideoShown pCallback);
  bool ShowInterstitial(MaxVideoShown pCallback);
  bool HasVideo() const;
  bool HasFull() const;
  bool IsShowingRewarded() const { return mRewardedShowing; }
  void LoadInterstitial();
  void LoadRewardedAd();
  void ShowErrorReloadFull() { LoadInterstitial(); }
  void ShowErrorReloadVideo() { LoadRewardedAd(); }
  void TrackAdRevenue(const AdInfo&) {}

  // Seconds before the next load after `attempt` consecutive failures: 2, 4, ..., 64, 64, ...
  static float RetryDelay(int attempt);

 private:
  void OnInitialized();
  void OnRewardedClosed(bool shown);
  void Arm(double& due, double seconds);  // and looks at the timers every frame until none is armed

  AdsSdk* mSdk = nullptr;
  bool mRewardedShowing = false;
  // Real-time due stamps of the timers; negative when not armed.
  double mInterstitialRetryAt = -1;
  double mRewardedRetryAt = -1;
  double mReloadVideoAt = -1;
  double mReloadFullAt = -1;
};
