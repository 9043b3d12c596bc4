#pragma once
// The three-reel slot machine above the board. The outcome is fixed before the reels move: a
// script on the first three login days, then a weighted draw from the slots table whose weights
// follow the coin balance. When the reels stop it pays the prize, offers a paid re-spin after a
// loss or a fruit, and runs queued paid re-spins one after another.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "slots/SlotsConf.h"
#include "slots/SlotsPrizes.h"

class SlotsItemController;

class SlotsController : public engine::Component {
 public:
  // Reels: children REEL_PREFIX + 0..2, each holding its strip REEL_STRIP_NAME.
  static constexpr const char* REEL_PREFIX = "Reel";
  static constexpr const char* REEL_STRIP_NAME = "Strip";
  static constexpr const char* REWARD_LIST_BUTTON_NAME = "RewardListButton";
  static constexpr const char* SLOTS_TABLE_PATH = "tables/slots";
  static constexpr const char* BALL_IMAGE = "common/icon_ball";
  static constexpr const char* COIN_IMAGE = "common/icon_coin";
  // Settings key of the paid re-spins not yet paid out (queued or spinning): they were bought
  // with a video, so a restart resumes them.
  static constexpr const char* PAID_SPINS_KEY = "slots_paid_spins";
  static constexpr int REEL_COUNT = 3;
  static constexpr engine::Vec2 WORD_POSITION{0, 464};
  static constexpr float AGAIN_DELAY = 1;
  static constexpr float QUEUED_SPIN_DELAY = 1;
  static constexpr int STREAM_BALLS = 15;
  static constexpr float STREAM_INTERVAL = 0.67f;
  static constexpr float STREAM_BALL_X = 500;

  std::vector<engine::Ref<engine::GameObject>> items;
  std::array<int, REEL_COUNT> mRewardResults{-1, -1, -1};
  engine::Ref<engine::GameObject> slots_light;
  std::vector<int> fruit_level_1{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112};
  std::vector<int> fruit_level_2{201, 202, 203, 204, 205, 206, 207, 208, 209};
  std::vector<int> fruit_level_3{301, 302, 303, 304};
  std::array<int, 3> fruitPosIndex = SlotsSymbols::FRUIT_POS_INDEX;
  std::array<int, 3> curPickedFruits{101, 201, 301};
  std::vector<SlotsConf> mSlotsConfigs;
  // Spin of the day -> symbol on all three reels (-1: a losing combination).
  std::map<int, int> day1Result{{1, 6}, {2, 1}, {3, -1}, {4, 9}, {5, -1},
                                {6, 3}, {7, 8}, {8, 7},  {9, 5}, {10, 6}};
  std::map<int, int> day2Result{{1, 10}, {2, 6}, {3, 8}, {4, 12}, {5, 7}};
  std::map<int, int> day3Result{{1, 7}, {2, 1}, {3, 5}};
  bool mStart = false;
  bool mAgainChance = false;
  bool mStartWithAgain = false;

  void Start() override;
  void FixedUpdate() override;

  // Starts a spin at once; the caller makes sure the machine is idle. withAD marks a paid re-spin.
  void StartSlots(bool withAD);
  // Queued paid re-spins; writing posts OnSlotsTimesUpdate with the new count.
  int Times() const { return _times; }
  void SetTimes(int times);
  bool Watting() const { return mWatting; }
  void SetWatting(bool watting) { mWatting = watting; }
  bool MStartWithAgain() const { return mStartWithAgain; }
  void SetMStartWithAgain(bool again) { mStartWithAgain = again; }
  bool GetStartState() const { return mStart; }
  // True while a reel turns; a reel missing from the scene counts as stopped.
  bool IsMoving();
  // Places the reels, without animation, on a fresh losing combination.
  void initSlotItems();

  bool IsMatchReward(int index) const;
  bool IsMatch777() const { return IsMatchReward(6); }
  bool IsMatchBell() const { return IsMatchReward(1); }
  void OpenReawrdList();
  // Shows the slots-again panel: one more spin for a video.
  static void OfferSlotsAgain();
  void SetSlotsLightEnable(bool enable);
  void ContinuousStartBall();
  void PickFruit();
  void PickLevelFruit(int level);
  // Draws new fruits for the fruit positions that no reel shows or touches now.
  void UpdateFruit();
  std::array<int, REEL_COUNT> CalcSlostResults();
  // A random combination that never shows one symbol on all three reels.
  std::array<int, REEL_COUNT> GetUnHitResults();
  const SlotsConf* PickSlotsConf();
  int GetSlotsConfigRatio(const SlotsConf* s) const;
  long long GetSlotsConfigRatioCount() const;
  void LoadSlotsConfigFromFile();

  // The image a symbol position shows now: the offered fruit at the fruit positions.
  std::string CurrentSymbolImage(int symbol) const;

 private:
  SlotsItemController* Reel(int i);
  // Puts the fruit offered for level k + 1 on its symbol position of every reel.
  void ShowFruit(int k);
  void PayResult();
  void PayPrize(const SlotsPrize& prize);
  void ScheduleQueuedSpin();
  void SavePaidSpins() const;
  static float PlayerCoin();

  int _times = 0;
  bool mWatting = false;
  bool mMissingReelLogged = false;
  // Each reel's controller, found once for the strip object it was found on.
  struct CachedReel {
    const engine::GameObject* strip = nullptr;
    engine::Ref<SlotsItemController> reel;
  };
  std::vector<CachedReel> mReels;
};
