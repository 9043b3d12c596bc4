#pragma once
// What the game needs from an advertising network: start it with a key, then load, test and show
// one interstitial and one rewarded ad per ad unit id. Events come on the main thread.
#include <functional>
#include <string>

struct AdInfo {
  std::string adUnitId;
  double revenue = 0;
};

// Handlers of one ad kind; an unset handler is skipped. Interstitials never fire displayed,
// clicked or reward received.
struct AdEvents {
  std::function<void(const std::string& adUnitId)> onLoaded;
  std::function<void(const std::string& adUnitId, int errorCode)> onLoadFailed;
  std::function<void(const std::string& adUnitId, int errorCode)> onDisplayFailed;
  std::function<void(const std::string& adUnitId)> onDisplayed;
  std::function<void(const std::string& adUnitId)> onClicked;
  std::function<void(const std::string& adUnitId)> onHidden;
  std::function<void(const std::string& adUnitId)> onRewardReceived;
  std::function<void(const AdInfo& info)> onRevenuePaid;
};

class AdsSdk {
 public:
  virtual ~AdsSdk() = default;

  virtual void SubscribeInitialized(std::function<void()> handler) = 0;
  virtual void SetVerboseLogging(bool on) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;

  virtual void SubscribeInterstitialEvents(AdEvents events) = 0;
  virtual void SubscribeRewardedEvents(AdEvents events) = 0;

  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {},
                                const std::string& customData = {}) = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {},
                              const std::string& customData = {}) = 0;
};
