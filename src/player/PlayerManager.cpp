#include "player/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "common/GameTool.h"
#include "common/Money.h"
#include "common/PanelOpener.h"
#include "common/PlayLedger.h"
#include "common/RandomObject.h"
#include "common/TheardCommunication.h"
#include "common/UIPanelName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AdvertisingId.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SettingsStore.h"
#include "player/GameConfig.h"
#include "player/PendingRewards.h"
#include "player/PlayerDataFields.h"
#include "player/legacy/LegacyPlayerData.h"

namespace {
// The legacy file's values over a new record; fields the file lacks keep their new values.
PlayerData FromLegacy(const LegacyPlayerData& legacy) {
  PlayerData d;
  ForEachField(
      [](PlayerDataField, auto& field, const auto& value) {
        if (value) field = *value;
      },
      d, legacy);
  return d;
}
}  // namespace

void PlayerManager::AddBalanceListener(engine::Component& owner, Balance balance,
                                       std::function<void()> listener) {
  // Listeners of owners gone are dropped here, not on every change: a change passes over them.
  if (sChangesRunning == 0)
    for (auto& listeners : sBalanceListeners)
      std::erase_if(listeners, [](const BalanceListener& l) { return !l.owner; });
  sBalanceListeners[static_cast<size_t>(balance)].push_back({&owner, std::move(listener)});
}

void PlayerManager::BalanceChanged(Balance balance) {
  // By index: a listener may add another (also to this list) or destroy its owner.
  const auto& listeners = sBalanceListeners[static_cast<size_t>(balance)];
  struct Running {
    Running() { ++sChangesRunning; }
    ~Running() { --sChangesRunning; }
  } running;
  for (size_t i = 0; i < listeners.size(); ++i)
    if (listeners[i].owner) listeners[i].listener();
}

void PlayerManager::AllBalancesChanged() {
  for (Balance balance : {Balance::Coin, Balance::Token, Balance::Ball, Balance::Fruits})
    BalanceChanged(balance);
}

PlayerManager::PlayerManager()
    : mTotalCoin{{1, 120}, {2, 150},  {3, 160},  {4, 170},  {5, 175},  {6, 180},  {7, 182}, {8, 184},
                 {9, 186}, {10, 190}, {11, 190}, {12, 190}, {13, 195}, {14, 195}, {15, 195}},
      mCoinBricks{{1, 3000}, {2, 2000},  {3, 1000}, {4, 1000}, {5, 1000}, {6, 1000}, {7, 1000}, {8, 1000},
                  {9, 1000}, {10, 1000}, {11, 500}, {12, 500}, {13, 500}, {14, 500}, {15, 0}} {}

void PlayerManager::Awake() {
  engine::Time::targetFrameRate = 60;
  SetInstance();
  RandomObject::sCoinSource = [] {
    auto* player = Instance();
    return player ? player->GetPlayerCoin() : 0.f;
  };
  PLAYER_DATA_SAVE_PATH = (engine::Paths::PersistentDataPath() / LEGACY_FILE_NAME).string();
  mPlayerData = LoadPlayerData();
  if (mPlayerData.createTimestamp == 0) mPlayerData.createTimestamp = GameTool::GetTimestamp();
  if (mPlayerData.addLoginDayTimestamp == 0)
    mPlayerData.addLoginDayTimestamp = GameTool::GetDayStartStamp(mPlayerData.createTimestamp) + 86400;
  const int64_t now = GameTool::GetTimestamp();
  if (now - mPlayerData.addLoginDayTimestamp >= 1) DailyReset(now);
  CatchUpBalls(now);
  PendingRewards::PayStored(PendingRewards::VIDEO_BALLS, [this](int32_t balls) { AddVideoBalls(balls); });
  InitSDK();
  ABTestData::Init();
  InvokeRepeating([this] { StartRecoverBallTimer(); }, 0, 1);
}

void PlayerManager::OnDestroy() {
  if (Instance() != this) return;
  ClearInstance();
  RandomObject::sCoinSource = nullptr;
}

PlayerData PlayerManager::LoadPlayerData() {
  PlayerData data = PlayerData::LoadFromPrefab();
  // Balances saved before they were kept in whole cents (25.99999 after 520 hits of 0.05).
  data.mCoin = Money::RoundToCents(data.mCoin);
  if (data.isDataMigration || !engine::Paths::FileExists(PLAYER_DATA_SAVE_PATH)) return data;
  std::string error;
  auto legacy = ReadLegacyPlayerDataFile(PLAYER_DATA_SAVE_PATH, error);
  if (!legacy) {
    engine::Log::Error(engine::Cat("legacy player record not migrated: ", error));
    return data;
  }
  PlayerData migrated = FromLegacy(*legacy);
  migrated.isDataMigration = true;
  migrated.mCoin = Money::RoundToCents(migrated.mCoin);
  migrated.SynchronousData();
  engine::Log::Info("legacy player record migrated");
  return migrated;
}

void PlayerManager::SavePlayerData() {
  // Only the keys that changed since the last save, unless the store is another one or lost keys
  // since: then all of them, as the first save does.
  auto* store = engine::SettingsStore::Current();
  const uint64_t epoch = store ? store->epoch() : 0;
  if (epoch != 0 && epoch == mSavedEpoch) return mPlayerData.SaveChanges(mSavedData);
  mPlayerData.SynchronousData();
  mPlayerData.CopyTo(mSavedData);
  mSavedEpoch = epoch;
}

void PlayerManager::DeletePlayerData() {
  mPlayerData = PlayerData{};
  // A wheel prize not yet taken belonged to the old record.
  for (PendingRewards::Kind kind : PendingRewards::SPIN_KINDS)
    for (const PendingRewards::Entry& e : PendingRewards::Entries(kind)) PendingRewards::Remove(e.id);
  SavePlayerData();
  AllBalancesChanged();
}

void PlayerManager::ClearMoney() {
  mPlayerData.mCoin = 0;
  SavePlayerData();
  mPlayerData.mToken = 0;
  SavePlayerData();
  BalanceChanged(Balance::Coin);
  BalanceChanged(Balance::Token);
}

void PlayerManager::SetPlayerCoin(float coin) {
  mPlayerData.mCoin = Money::RoundToCents(coin);
  SavePlayerData();
  BalanceChanged(Balance::Coin);
}

void PlayerManager::AddCoin(float coin) {
  mPlayerData.mCoin = Money::RoundToCents(static_cast<double>(mPlayerData.mCoin) + coin);
  SavePlayerData();
  BalanceChanged(Balance::Coin);
  if (mPlayerData.mCoin >= 26 && !(mRatePanel && mRatePanel->activeInHierarchy()) && CanRate())
    mRatePanel = PanelOpener::Show(UIPanelName::UI_PANEL_RATE);
}

void PlayerManager::SetPlayerToken(float token) {
  mPlayerData.mToken = token;
  SavePlayerData();
  BalanceChanged(Balance::Token);
}

void PlayerManager::AddToken(float token) {
  mPlayerData.mToken += token;
  SavePlayerData();
  BalanceChanged(Balance::Token);
}

void PlayerManager::SetPlayerBall(int ball) {
  mPlayerData.mBall = ball;
  SavePlayerData();
  BalanceChanged(Balance::Ball);
}

void PlayerManager::ChangeBall(int ball) { ChangeBallSupply(ball, false); }

// The refill stamp is when the supply will be full: the arrival of the ball being refilled plus
// an interval for each further missing ball. A gain or a loss below the cap moves it by whole
// intervals, so the countdown of that ball runs on and a restart rebuilds the same count; the
// refilled ball itself starts the next interval from now. The save comes after the stamp moves.
void PlayerManager::ChangeBallSupply(int ball, bool refilled) {
  PlayerData& d = mPlayerData;
  const int old = d.mBall;
  if (ball <= 0) d.mUsedBallCount += -static_cast<int64_t>(ball);
  d.mBall = old + ball;
  const int64_t missing = BALL_MAX - d.mBall;
  if (missing > 0) {
    if (refilled || old >= BALL_MAX)
      d.recoverBallTimestamp = GameTool::GetTimestamp() + missing * RECOVER_BALL_INTERVAL;
    else
      d.recoverBallTimestamp -= static_cast<int64_t>(ball) * RECOVER_BALL_INTERVAL;
  }
  SavePlayerData();
  BalanceChanged(Balance::Ball);
}

void PlayerManager::AddVideoBalls(int balls) {
  PlayLedger::Scope source(PlayLedger::Source::Ad);
  SetRecoverBallTimes(std::max(0, GetRecoverBallTimes() - 1));
  ChangeBall(balls);
}

void PlayerManager::AddUsedBallCount(int64_t count) {
  mPlayerData.mUsedBallCount += count;
  SavePlayerData();
}

void PlayerManager::StartRecoverBallTimer() {
  const PlayerData& d = mPlayerData;
  int64_t t = mTimerCount;
  if (t <= 0) {
    if (d.mBall < BALL_MAX) {
      // The rest of the interval of the ball being refilled; past a stamp already reached (a
      // supply set by hand, a clock moved on) a whole interval.
      const int64_t ahead = d.recoverBallTimestamp - GameTool::GetTimestamp();
      t = ahead > 0 ? (ahead - 1) % RECOVER_BALL_INTERVAL + 1 : RECOVER_BALL_INTERVAL;
      mTimerCount = static_cast<int>(t);
    }
    if (t < 0) return;
  }
  mTimerCount = static_cast<int>(t - 1);
  // A supply that a reward filled meanwhile gets no refill beyond the cap.
  if (t == 1 && d.mBall < BALL_MAX) ChangeBallSupply(1, true);
}

void PlayerManager::AddPlayerLoginDay() {
  mPlayerData.loginDay += 1;
  SavePlayerData();
}

namespace {
// The value under `key`, 0 when it has none.
template <class Dictionary>
int CountIn(const Dictionary& d, int key) {
  auto it = d.find(key);
  return it == d.end() ? 0 : it->second;
}
}  // namespace

int PlayerManager::GetTodayLimitSkillTime(int key) const {
  return CountIn(mPlayerData.mTodayLimitSkillTimes, key);
}

void PlayerManager::AddTodayLimitSkillTime(int key) {
  mPlayerData.mTodayLimitSkillTimes[key] += 1;
  SavePlayerData();
}

void PlayerManager::ClearTodayLimitSkillTimes() { mPlayerData.mTodayLimitSkillTimes.clear(); }

int PlayerManager::GetTodayLimitADSkillTime(int key) const {
  return CountIn(mPlayerData.mTodayLimitADSkillTimes, key);
}

void PlayerManager::AddTodayLimitADSkillTime(int key) {
  mPlayerData.mTodayLimitADSkillTimes[key] += 1;
  SavePlayerData();
}

void PlayerManager::ClearTodayLimitADSkillTimes() { mPlayerData.mTodayLimitADSkillTimes.clear(); }

void PlayerManager::SetPlayerSlotsTodayTimes(int times) {
  mPlayerData.slotsTodayTimes = times;
  SavePlayerData();
}

void PlayerManager::SetPlayerSpinTodayTimes(int times) {
  mPlayerData.spinTodayTimes = times;
  SavePlayerData();
}

void PlayerManager::SetPlayerADSkillTimes(int times) {
  mPlayerData.mAdSkillTimes = times;
  SavePlayerData();
}

int64_t PlayerManager::GetPlayerCoinCents() const { return Money::ToCents(mPlayerData.mCoin); }

int PlayerManager::GetPlayerCanPutCoinBrick() const {
  const int day = mPlayerData.loginDay;
  if (day > 14) return 0;
  auto it = mTotalCoin.find(day);
  const float target = static_cast<float>(it != mTotalCoin.end() ? it->second : mTotalCoin.at(1));
  if (target - mPlayerData.mCoin >= 1) return GetPlayerPutInCoinBrick();
  return 0;
}

int PlayerManager::GetPlayerPutInCoinBrick() const {
  return mPlayerData.mCoin <= 100 ? 1000 : mPlayerData.mCurTodayCoinBrick;
}

void PlayerManager::SetPlayerPutInCoinBrick(int number) {
  mPlayerData.mCurTodayCoinBrick = number;
  SavePlayerData();
}

void PlayerManager::SetPlayerRate(int rate) {
  mPlayerData.mRate = rate;
  SavePlayerData();
}

void PlayerManager::SetRateTimestamp(int64_t timestamp) {
  mPlayerData.mRateTimestamp = timestamp;
  SavePlayerData();
}

// Saved at once like the rating, so a restart never brings the prompt back early.
void PlayerManager::SetRateSkipTimestamp(int64_t timestamp) {
  mPlayerData.mRateSKipTimestamp = timestamp;
  SavePlayerData();
}

bool PlayerManager::CanRate() const {
  const PlayerData& d = mPlayerData;
  const int64_t now = GameTool::GetTimestamp();
  if (d.mRate > 4) return false;
  if (d.mRate != 0 && now >= GameTool::GetDayStartStamp(d.mRateTimestamp) + 172800) return true;
  return d.mRateSKipTimestamp >= d.mRateTimestamp &&
         now >= GameTool::GetDayStartStamp(d.mRateSKipTimestamp) + 86400;
}

int PlayerManager::GetPlayerFruitWithID(int fruitId) const { return CountIn(mPlayerData.mFruits, fruitId); }

void PlayerManager::AddPlayerFruit(int fruitId, int number) {
  auto it = mPlayerData.mFruits.find(fruitId);
  if (it != mPlayerData.mFruits.end())
    it->second += number;
  else if (GameConfig::IsFruit(fruitId))
    mPlayerData.mFruits[fruitId] = number;
  SavePlayerData();
  BalanceChanged(Balance::Fruits);
}

void PlayerManager::InitSDK() {
  // The identifier is read off the main thread and delivered back to it.
  TheardCommunication::Initialize();
  engine::Ref<PlayerManager> self(this);
  TheardCommunication::RunAsync([self, dataDir = engine::Paths::PersistentDataPath()] {
    engine::AdvertisingId::Answer answer = engine::AdvertisingId::Request(dataDir);
    TheardCommunication::QueueOnMainThread([self, answer] {
      if (self) self->idfa = answer.id;
    });
  });
}

void PlayerManager::SetOrganic(const std::string& organic) {
  const std::string& current = mPlayerData.mOrganic;
  if (current.empty() || current == PlayerData::ORGANIC_UNKNOWN || current == ORGANIC) {
    mPlayerData.mOrganic = organic;
    SavePlayerData();
  }
}

bool PlayerManager::IsOrganicLimit(bool) const { return false; }

void PlayerManager::DailyReset(int64_t now) {
  PlayerData& d = mPlayerData;
  d.addLoginDayTimestamp = GameTool::GetDayStartStamp(now) + 86400;
  AddPlayerLoginDay();
  ClearTodayLimitSkillTimes();
  ClearTodayLimitADSkillTimes();
  SetPlayerSlotsTodayTimes(0);
  SetPlayerSpinTodayTimes(0);
  d.mRecoverBallTimes = DAILY_RECOVER_BALL_TIMES;
  const int day = d.loginDay;
  if (day > 14) {
    d.mCurTodayCoinBrick = 0;
  } else {
    const float r = d.mCoin - static_cast<float>(CountIn(mTotalCoin, day - 1));
    const float b = static_cast<float>(CountIn(mCoinBricks, day));
    if (r > 0)
      d.mCurTodayCoinBrick = std::max(0, static_cast<int>(std::trunc(b - r)) * 20);
    else
      d.mCurTodayCoinBrick = static_cast<int>(std::trunc(b + r)) * 20;
  }
  SavePlayerData();
}

void PlayerManager::CatchUpBalls(int64_t now) {
  PlayerData& d = mPlayerData;
  if (d.mBall >= BALL_MAX) return;
  const int64_t ts = d.recoverBallTimestamp;
  const int64_t missing = BALL_MAX - d.mBall;
  if (ts <= now) {
    d.mBall = std::max(d.mBall, RESTART_BALL_FILL);
  } else {
    const int64_t stillMissing = (ts - now + RECOVER_BALL_INTERVAL - 1) / RECOVER_BALL_INTERVAL;
    if (stillMissing > missing) {
      // Further ahead than the missing balls explain: the clock went back. Nothing is earned;
      // the refill starts again from now.
      d.recoverBallTimestamp = now + missing * RECOVER_BALL_INTERVAL;
    } else {
      d.mBall = BALL_MAX - static_cast<int>(stillMissing);
    }
  }
  SavePlayerData();
  BalanceChanged(Balance::Ball);
}
