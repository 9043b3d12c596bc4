#pragma once
// An ads SDK without a network: a load completes after a short delay (or fails when fill is off),
// and a shown ad runs for a fixed time on the scene's ad overlay, which the player may close
// early. Events are queued and delivered at the start of the next frame, on the main thread.
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "services/AdsSdk.h"

class SimulatedAdsSdk final : public AdsSdk, public engine::SceneSystem {
  // A load running, an ad showing or an event queued: only then has a frame anything to do. First
  // of the members, beside the object's start, which the frame's call reads anyway.
  bool mBusy = false;

 public:
  enum class Kind { Interstitial = 0, Rewarded = 1 };
  static constexpr float LOAD_SECONDS = 1.5f;
  static constexpr float INTERSTITIAL_SECONDS = 5;
  static constexpr float REWARDED_SECONDS = 30;
  static constexpr int ERROR_NO_FILL = 204;
  static constexpr int ERROR_NOT_READY = -24;
  static constexpr int ERROR_DISPLAY = -23;

  // Settings for tests and the developer overlay.
  float loadSeconds = LOAD_SECONDS;
  bool fill = true;           // false: every load fails
  bool displayFails = false;  // true: every show fails and uses up the loaded ad
  std::array<float, 2> showSeconds = {INTERSTITIAL_SECONDS, REWARDED_SECONDS};

  void SubscribeInitialized(std::function<void()> handler) override { mOnInitialized = std::move(handler); }
  void SetVerboseLogging(bool on) override { mVerbose = on; }
  void SetSdkKey(const std::string& key) override { mSdkKey = key; }
  void Initialize() override;
  void SubscribeInterstitialEvents(AdEvents events) override {
    Of(Kind::Interstitial).events = std::move(events);
  }
  void SubscribeRewardedEvents(AdEvents events) override { Of(Kind::Rewarded).events = std::move(events); }
  void LoadInterstitial(const std::string& adUnitId) override { Load(Kind::Interstitial, adUnitId); }
  void LoadRewardedAd(const std::string& adUnitId) override { Load(Kind::Rewarded, adUnitId); }
  bool IsInterstitialReady(const std::string& adUnitId) const override {
    return Ready(Kind::Interstitial, adUnitId);
  }
  bool IsRewardedAdReady(const std::string& adUnitId) const override {
    return Ready(Kind::Rewarded, adUnitId);
  }
  void ShowInterstitial(const std::string& adUnitId, const std::string&, const std::string&) override {
    Show(Kind::Interstitial, adUnitId);
  }
  void ShowRewardedAd(const std::string& adUnitId, const std::string&, const std::string&) override {
    Show(Kind::Rewarded, adUnitId);
  }

  void BeginFrame(engine::Scene&) override {
    if (mBusy) Update();
  }
  // Completes due loads, ends an ad whose time is up and delivers the queued events.
  void Update();

  bool initialized() const { return mInitialized; }
  const std::string& sdkKey() const { return mSdkKey; }
  bool verbose() const { return mVerbose; }
  // The ad on screen, if any, and its seconds left.
  bool showing() const { return mShowing.has_value(); }
  Kind showingKind() const { return mShowing ? mShowing->kind : Kind::Interstitial; }
  double SecondsLeft() const;
  // The player's close control: ends the ad on screen now. A rewarded ad closed early reports no
  // reward received, only the close.
  void Close();
  // Loads started so far, per kind.
  int loadCount(Kind kind) const { return Of(kind).loads; }
  // Called at once when an ad starts or stops showing (the overlay's wake-up).
  std::function<void()> onShowingChanged;

 private:
  struct Unit {
    AdEvents events;
    std::string adUnitId;
    bool loading = false;
    bool ready = false;
    double loadDue = 0;
    int loads = 0;
  };
  struct Showing {
    Kind kind;
    std::string adUnitId;
    double endsAt;
  };

  Unit& Of(Kind kind) { return mUnits[static_cast<int>(kind)]; }
  const Unit& Of(Kind kind) const { return mUnits[static_cast<int>(kind)]; }
  void Load(Kind kind, const std::string& adUnitId);
  bool Ready(Kind kind, const std::string& adUnitId) const;
  void Show(Kind kind, const std::string& adUnitId);
  void End(bool watchedToTheEnd);
  void Post(std::function<void()> event) {
    mQueue.push_back(std::move(event));
    mBusy = true;
  }
  void Step();

  std::array<Unit, 2> mUnits;
  std::optional<Showing> mShowing;
  std::deque<std::function<void()>> mQueue;
  std::function<void()> mOnInitialized;
  std::string mSdkKey;
  bool mVerbose = true;
  bool mInitialized = false;
};
