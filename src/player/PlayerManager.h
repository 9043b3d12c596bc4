#pragma once
// Owns the player record and every rule that changes it: balances, the ball supply and its
// refill, login days and the daily reset, the coin-brick allowance, rating, fruits, attribution.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "common/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "player/ABTest.h"
#include "player/PlayerData.h"

class PlayerManager : public engine::Component, public SceneSingleton<PlayerManager> {
 public:
  // File name of the record kept by older builds, in the data directory.
  static constexpr const char* LEGACY_FILE_NAME = "PlayerData.dat";
  // The organic attribution (also the name of the AD tip panel's organic variant). SetOrganic
  // may replace it, like the unknown value of a new record.
  static constexpr const char* ORGANIC = "organic";
  static constexpr int RECOVER_BALL_INTERVAL = 300;
  static constexpr int RESTART_BALL_FILL = 60;
  static constexpr int DAILY_RECOVER_BALL_TIMES = 30;

  // Scene configuration.
  int BALL_MAX = 30;

  PlayerData mPlayerData;
  // What the last save wrote, and to which state of which store (0: nothing written yet).
  SavedPlayerData mSavedData;
  uint64_t mSavedEpoch = 0;
  std::string PLAYER_DATA_SAVE_PATH;
  int mTimerCount = -1;
  std::map<int, int> mTotalCoin;
  std::map<int, int> mCoinBricks;
  std::string idfa;
  int loginBallConsumption = 0;
  // The cash screen's documents, in memory only: the cash configuration and the current card.
  std::shared_ptr<const nlohmann::json> CashConfigs;
  std::shared_ptr<const nlohmann::json> CurCashCardData;
  ABTestData ABTest;

  PlayerManager();
  void Awake() override;
  void OnDestroy() override;

  // The balances a change concerns. Every change of one through this manager tells its listeners:
  // that is how the HUD counters stay current, whoever pays the reward.
  enum class Balance { Coin, Token, Ball, Fruits };
  // Calls `listener` after each change of `balance` for as long as `owner` lives.
  static void AddBalanceListener(engine::Component& owner, Balance balance, std::function<void()> listener);

  // Record as a whole.
  PlayerData LoadPlayerData();
  void SavePlayerData();
  void DeletePlayerData();
  void ClearMoney();

  // Balances. The cash balance is kept in whole cents (common/Money.h): every change is rounded.
  float GetPlayerCoin() const { return mPlayerData.mCoin; }
  int64_t GetPlayerCoinCents() const;
  void SetPlayerCoin(float coin);
  void AddCoin(float coin);
  float GetPlayerToken() const { return mPlayerData.mToken; }
  void SetPlayerToken(float token);
  void AddToken(float token);

  // Balls.
  int GetPlayerBall() const { return mPlayerData.mBall; }
  void SetPlayerBall(int ball);
  void ChangeBall(int ball);
  int64_t GetUsedBallCount() const { return mPlayerData.mUsedBallCount; }
  void AddUsedBallCount(int64_t count);
  int64_t GetRecoverBallTimestamp() const { return mPlayerData.recoverBallTimestamp; }
  void SetRecoverBallTimestamp(int64_t timeStamp) { mPlayerData.recoverBallTimestamp = timeStamp; }
  int GetTimerCount() const { return mTimerCount; }
  int GetRecoverBallTimes() const { return mPlayerData.mRecoverBallTimes; }
  void SetRecoverBallTimes(int count) { mPlayerData.mRecoverBallTimes = count; }
  // The balls of a watched video: `balls` more, one video refill of the day less.
  void AddVideoBalls(int balls);
  // The once-per-second refill tick.
  void StartRecoverBallTimer();

  // Days and daily limits.
  int GetPalyerLoginDay() const { return mPlayerData.loginDay; }
  void AddPlayerLoginDay();
  int GetTodayLimitSkillTime(int key) const;
  void AddTodayLimitSkillTime(int key);
  void ClearTodayLimitSkillTimes();
  int GetTodayLimitADSkillTime(int key) const;
  void AddTodayLimitADSkillTime(int key);
  void ClearTodayLimitADSkillTimes();
  int GetPlayerSlotsTodayTimes() const { return mPlayerData.slotsTodayTimes; }
  void SetPlayerSlotsTodayTimes(int times);
  int GetPlayerSpinTodayTimes() const { return mPlayerData.spinTodayTimes; }
  void SetPlayerSpinTodayTimes(int times);
  int GetPlayerADSkillTimes() const { return mPlayerData.mAdSkillTimes; }
  void SetPlayerADSkillTimes(int times);

  // Coin bricks.
  int GetPlayerCanPutCoinBrick() const;
  int GetPlayerPutInCoinBrick() const;
  void SetPlayerPutInCoinBrick(int number);

  // Rating.
  int GetPlayerRate() const { return mPlayerData.mRate; }
  void SetPlayerRate(int rate);
  int64_t GetRateTimestamp() const { return mPlayerData.mRateTimestamp; }
  void SetRateTimestamp(int64_t timestamp);
  int64_t GetRateSkipTimestamp() const { return mPlayerData.mRateSKipTimestamp; }
  void SetRateSkipTimestamp(int64_t timestamp);
  bool CanRate() const;

  // Fruits.
  const IntDictionary& GetPlayerFruits() const { return mPlayerData.mFruits; }
  int GetPlayerFruitWithID(int fruitId) const;
  void AddPlayerFruit(int fruitId, int number);

  // Device facts.
  void InitSDK();
  const std::string& GetIDFA() const { return idfa; }
  const std::string& GetOrganic() const { return mPlayerData.mOrganic; }
  void SetOrganic(const std::string& organic);
  bool IsOrganicLimit(bool between) const;

  // The daily reset and the ball catch-up of the creation sequence, at local time `now`.
  void DailyReset(int64_t now);
  void CatchUpBalls(int64_t now);

 private:
  struct BalanceListener {
    engine::Ref<engine::Component> owner;
    std::function<void()> listener;
  };
  // One list per balance, in the order added. A deque, so that a listener added during a call
  // leaves the running one in place; the dead are dropped only outside changes.
  static inline std::array<std::deque<BalanceListener>, 4> sBalanceListeners;
  static inline int sChangesRunning = 0;
  // The rate panel as the last coin showed it. Panels show under their canvas, so while it is
  // active in the hierarchy, showing it again would change nothing.
  engine::Ref<engine::GameObject> mRatePanel;
  static void BalanceChanged(Balance balance);
  static void AllBalancesChanged();
  // `refilled`: the ball whose countdown just ended.
  void ChangeBallSupply(int ball, bool refilled);
};
