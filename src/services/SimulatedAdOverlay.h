#pragma once
// The full-screen face of the simulated SDK: while an ad shows, its view covers the screen with
// the ad's kind, a countdown and a close control that ends the ad. It pauses nothing.
#include "engine/core/Component.h"

class SimulatedAdsSdk;
namespace engine {
class Text;
}

class SimulatedAdOverlay : public engine::Component {
 public:
  static constexpr const char* VIEW_NAME = "AdView";
  static constexpr const char* TITLE_NAME = "AdTitle";
  static constexpr const char* COUNTDOWN_NAME = "AdCountdown";
  static constexpr const char* CLOSE_NAME = "btn_ad_close";
  static constexpr const char* INTERSTITIAL_TITLE = "Advertisement";
  static constexpr const char* REWARDED_TITLE = "Rewarded video";
  static constexpr const char* REWARD_HINT = "A simulated video: close it at any time";

  SimulatedAdsSdk* sdk = nullptr;

  void Start() override;
  // Runs only while an ad shows (the countdown); the service wakes it when one starts or ends.
  void Update() override;
  void OnDestroy() override;
  // The close control.
  void OnClose();

 private:
  void Refresh();
  void OnShowingChanged();
  engine::GameObject* mView = nullptr;
  engine::Text* mTitle = nullptr;
  engine::Text* mCountdown = nullptr;
};
