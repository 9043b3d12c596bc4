#pragma once
// The part every free-with-video button shares: ask the ad service for a video, say so when none
// is ready, and tell a closed video that this request started (and that showed) from any other
// close.
#include <functional>

namespace engine {
class Component;
}

class RewardedVideoRequest {
 public:
  static constexpr const char* NO_VIDEO_TIP = "No video is ready yet. Please try again in a moment.";
  static constexpr float BLOCK_SECONDS = 0.5f;
  static constexpr int INTERSTITIAL_PERCENT = 10;

  bool mStartRewardVideo = false;

  // Asks for a video with `onClosed` as its callback, called only while `owner` lives; shows the
  // no-video tip when the service declines. True when a video is on its way.
  bool Start(engine::Component& owner, std::function<void(bool pResult)> onClosed);
  // The callback's first step: true when the reward is due (this request's video closed after
  // showing); clears the request either way.
  bool Watched(bool pResult);
  // What a panel's close control adds: an interstitial in one case in ten (the ad service may
  // still decline it).
  static void MaybeShowInterstitial();
};
