#pragma once
// A bot that plays as a person would, through the same pointer input: it drops balls at varied
// columns and pace while it has some, and waits for the refill (tapping the board now and then,
// which offers the video refill) when it has none; it takes AD skill offers from the widget,
// watches the simulated videos (closing some early, and making some fail to load or to show),
// plays the slot machine's re-spin offers, visits the menu and the reward list now and then, and
// looks at every panel it meets before acting on it or closing it.
#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SimulatedAdsSdk;
namespace engine {
class GameObject;
}

namespace scene {

class PlayTally;

class AutoPlay : public engine::Component {
 public:
  static constexpr float PANEL_LOOK = 1.5f;       // seconds at least a panel stays before the bot acts
  static constexpr float VIDEO_CHANCE = 0.7f;     // a video offer taken
  static constexpr float FAIL_CHANCE = 0.15f;     // a video the bot makes fail to show
  static constexpr float NO_FILL_CHANCE = 0.08f;  // a video offer that starts a minute without fill
  static constexpr float NO_FILL_SECONDS = 60;
  static constexpr int TAPS_BEFORE_GIVING_UP = 15;  // looks at a panel that does not close
  // The surface spin's button (it floats over the board now and then), the wheel panel's spin
  // control and the OK of its prize.
  static constexpr const char* SURFACE_SPIN_NAME = "SpinButton";
  static constexpr const char* SPIN_BUTTON_NAME = "btn_spin";
  static constexpr const char* PRIZE_OK_NAME = "btn_ok";

  explicit AutoPlay(uint32_t seed) : mRandom(seed) {}
  void Start() override;
  void Update() override;

  int drops() const { return mDrops; }
  int videosStarted() const { return mVideos; }
  int videosMadeToFail() const { return mFailedVideos; }
  int adsClosedEarly() const { return mClosedEarly; }
  int panelsSeen() const { return mPanelsSeen; }
  // Panels closed by the manager after their control did not react to taps.
  int panelsForcedShut() const { return mForcedShut; }
  const std::map<std::string, int>& panelVisits() const { return mPanelVisits; }
  // The one summary line of the run.
  std::string Summary() const;

 private:
  bool Chance(float p) { return std::uniform_real_distribution<float>(0, 1)(mRandom) < p; }
  float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(mRandom); }

  // Presses at a screen point now; the release follows on the next frame.
  void Press(engine::Vec2 at);
  bool Tap(engine::GameObject& target);
  bool WatchAd(float dt);
  bool ActOnPanel(float dt);
  void ChoosePanelAction(engine::GameObject& panel);
  bool TakeOffers(float dt);
  void PlayBoard(float dt);
  void BeforeVideo();
  void RestoreAds(float dt);

  std::mt19937 mRandom;  // its own: the game's seeded draws stay as they are
  SimulatedAdsSdk* mSdk = nullptr;
  PlayTally* mTally = nullptr;
  bool mPressed = false;
  engine::Vec2 mPressedAt;

  float mSinceDrop = 0, mNextDrop = 1;
  float mWaitForRefill = 0;   // out of balls: seconds until the next tap on the board
  float mSinceOfferLook = 0;  // AD skill widget, surface spin
  float mNextVisit = 90;      // menu or reward list
  bool mAdSeen = false;
  float mAdWatch = 0, mAdLeave = 0;  // seconds watched; 0 leave: to the end
  float mFailFor = 0, mNoFillFor = 0;

  std::string mPanel;  // the panel on top, while one is open
  float mPanelTime = 0, mPanelLook = PANEL_LOOK;
  int mPanelTaps = 0, mVideoTries = 0;

  int mDrops = 0, mVideos = 0, mFailedVideos = 0, mClosedEarly = 0, mPanelsSeen = 0, mForcedShut = 0;
  std::map<std::string, int> mPanelVisits;
};

}  // namespace scene
