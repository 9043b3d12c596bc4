/*
 * Runs a spin from draw to payout. StartSlots fixes mRewardResults and sets the reels scrolling;
 * FixedUpdate polls them and, once they stand still, lets PayResult pay, clear mStart and schedule
 * the next queued spin. mStart marks a spin in progress and mWatting the delay before a queued
 * one; with the reels' motion they tell the board whether it may start a spin. Start has to run
 * first, since it fills the reel list and loads the table.
 */
#include "slots/SlotsController.h"

#include <climits>
#include <utility>

#include "board/GameCanvasController.h"
#include "common/GameTool.h"
#include "common/NotificationCenter.h"
#include "common/PlayLedger.h"
#include "common/SoundEffectManager.h"
#include "common/ThemeManager.h"
#include "common/UIPanelName.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "player/DataManager.h"
#include "player/PendingRewards.h"
#include "player/PlayerManager.h"
#include "slots/SlotsItemController.h"
#include "ui/UIManager.h"

namespace {

void PlaySound(const char* name) {
  if (SoundEffectManager* sounds = SoundEffectManager::Instance()) sounds->Play(name);
}

// 1..count inclusive on the shared generator.
long long DrawUpTo(long long count) {
  // Range excludes its upper bound, so count 5 calls Range(1, 6) and yields 1 to 5. The test keeps
  // count + 1 within int; larger totals scale a fraction instead.
  if (count < INT_MAX) return engine::Random::Range(1, static_cast<int>(count) + 1);
  return 1 + static_cast<long long>(engine::Random::Value() * static_cast<double>(count));
}

}  // namespace

void SlotsController::Start() {
  SetFixedUpdating(mStart);
  SetSlotsLightEnable(false);
  for (int i = 0; i < REEL_COUNT; ++i) {
    engine::GameObject* reel = gameObject().Find(REEL_PREFIX + std::to_string(i));
    // A missing reel still takes an entry, as null, so that an index in items stays the reel's
    // number.
    items.emplace_back(reel ? reel->Find(REEL_STRIP_NAME) : nullptr);
  }
  for (int k = 0; k < 3; ++k) ShowFruit(k);
  LoadSlotsConfigFromFile();
  if (engine::GameObject* button = gameObject().Find(REWARD_LIST_BUTTON_NAME))
    if (auto* click = button->GetComponent<engine::Button>())
      click->onClick.AddListener([this] { OpenReawrdList(); });
  // Paid re-spins left over from the last run start again, one after another: those the machine
  // held, and those whose video ended in a run that stopped before the machine took them (their
  // entries go with the same save as the new count).
  int saved = DataManager::GetInt(PAID_SPINS_KEY, 0);
  saved += PendingRewards::PayStored(PendingRewards::SLOTS_RESPIN, [](int32_t) {});
  if (saved > 0) {
    engine::Log::Info(engine::Cat("slots: resuming ", saved, " paid re-spins from the last run"));
    // The count goes in before the delayed spin is scheduled, because that spin takes itself off
    // _times when it starts.
    SetTimes(saved);
    ScheduleQueuedSpin();
  }
}

void SlotsController::LoadSlotsConfigFromFile() {
  const std::optional<std::string> text = engine::Assets::ReadText(SLOTS_TABLE_PATH);
  if (!text) {
    engine::Log::Warn(engine::Cat("slots: no table at ", SLOTS_TABLE_PATH, "; every spin loses"));
    return;
  }
  if (text->empty()) return;
  try {
    mSlotsConfigs = ParseSlotsTable(*text);
  } catch (const SlotsTableError& e) {
    engine::Log::Error(engine::Cat(e.what(), "; every spin loses"));
  }
}

void SlotsController::SetTimes(int times) {
  _times = times;
  SavePaidSpins();
  if (NotificationCenter* center = NotificationCenter::DefaultCenter())
    center->PostNotification(this, "OnSlotsTimesUpdate", times);
}

void SlotsController::SavePaidSpins() const {
  DataManager::SetInt(PAID_SPINS_KEY, _times + (mStart && mStartWithAgain ? 1 : 0));
}

// Callers pass a non-negative i and must handle null. The controller is looked up again when items
// holds another object or the cached reference is empty.
SlotsItemController* SlotsController::Reel(int i) {
  if (i >= static_cast<int>(items.size()) || !items[i]) return nullptr;
  if (mReels.size() < items.size()) mReels.resize(items.size());
  CachedReel& cached = mReels[static_cast<size_t>(i)];
  if (cached.strip != items[i].get() || !cached.reel)
    cached = {items[i].get(), items[i]->GetComponent<SlotsItemController>()};
  return cached.reel.get();
}

bool SlotsController::IsMoving() {
  bool moving = false;
  for (int i = 0; i < REEL_COUNT; ++i) {
    SlotsItemController* reel = Reel(i);
    if (reel) {
      moving = moving || reel->GetMovingState();
    } else if (!mMissingReelLogged) {
      mMissingReelLogged = true;
      engine::Log::Warn(engine::Cat("slots: reel ", i, " is missing; it counts as stopped"));
    }
  }
  return moving;
}

// The order matters. mStart and mStartWithAgain are set before SavePaidSpins so that a paid spin
// counts; UpdateFruit reads the previous results before they are replaced; the day's counter goes
// up before CalcSlostResults looks up the script by it. The reels must be scrolling before the
// next FixedUpdate, which takes still reels with mStart set as a finished spin.
void SlotsController::StartSlots(bool withAD) {
  mWatting = false;
  mStartWithAgain = withAD;
  mStart = true;
  SetFixedUpdating(true);
  SavePaidSpins();
  PlaySound(SoundEffectManager::SOUND_SLOTS_START_EFFECT);
  UpdateFruit();
  if (PlayerManager* player = PlayerManager::Instance())
    player->SetPlayerSlotsTodayTimes(player->GetPlayerSlotsTodayTimes() + 1);
  mRewardResults = CalcSlostResults();
  ++PlayLedger::Counts().slotSpins;
  for (int i = 0; i < REEL_COUNT; ++i)
    if (SlotsItemController* reel = Reel(i)) reel->StartScroll(mRewardResults[i]);
}

void SlotsController::initSlotItems() {
  const std::array<int, REEL_COUNT> shown = GetUnHitResults();
  for (int i = 0; i < REEL_COUNT; ++i)
    if (SlotsItemController* reel = Reel(i)) reel->SetToIndex(shown[i]);
}

// Steps only while a spin runs: starting one switches it on, paying it off.
void SlotsController::FixedUpdate() {
  if (!mStart) return SetFixedUpdating(false);
  SetSlotsLightEnable(true);
  if (IsMoving()) return;
  SetSlotsLightEnable(false);
  // SetWatting(true) during a spin holds the payout back; stepping goes on, so the prize follows
  // once the flag is cleared.
  if (mWatting) return;
  PayResult();
}

void SlotsController::PayResult() {
  mAgainChance = false;
  // Three equal symbols are not enough: 2 and 4 have no prize, so their triples take the losing
  // branch below.
  const SlotsPrize* prize = IsMatchReward(mRewardResults[0]) ? FindSlotsPrize(mRewardResults[0]) : nullptr;
  if (prize) {
    ++PlayLedger::Counts().slotPrizes[prize->symbol];
    PlayLedger::Scope source(PlayLedger::Source::Slot);
    PayPrize(*prize);
    PlaySound(SoundEffectManager::SOUND_SLOTS_REWARD_EFFECT);
  } else if (!mStartWithAgain) {
    mAgainChance = true;
  }
  mStart = false;
  SetFixedUpdating(false);
  SavePaidSpins();
  if (mAgainChance) {
    mAgainChance = false;
    StartCoroutine(GameTool::DelayToInvoke([] { OfferSlotsAgain(); }, AGAIN_DELAY));
  }
  if (_times >= 1) ScheduleQueuedSpin();
}

void SlotsController::OfferSlotsAgain() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowUI(UIPanelName::UI_PANEL_AD_SLOTS_AGAIN);
}

// mWatting covers the delay, when the reels stand still and mStart is false; without it the board
// would see an idle machine and start another spin.
void SlotsController::ScheduleQueuedSpin() {
  mWatting = true;
  StartCoroutine(GameTool::DelayToInvoke(
      [this] {
        // StartSlots runs first, so mStart is set when SetTimes saves: from 2 queued, the stored
        // count ends as 1 + 1, and the running spin stays in it until PayResult clears mStart.
        StartSlots(true);
        SetTimes(_times - 1);
      },
      QUEUED_SPIN_DELAY));
}

// The HUD counters follow the player manager by themselves.
void SlotsController::PayPrize(const SlotsPrize& prize) {
  GameCanvasController* board = GameTool::GetGameCanvasController();
  PlayerManager* player = PlayerManager::Instance();
  if (board) board->PlayFloatWordEffect(prize.word, WORD_POSITION);
  switch (prize.kind) {
    case SlotsPrizeKind::AllCoinBricks:
      if (board) board->ChangeAllToCoinBrick();
      break;
    case SlotsPrizeKind::MultiBall:
      if (board) board->StartMultiBall(prize.amount);
      break;
    case SlotsPrizeKind::Fruit: {
      // The amount is the level, counted from 1: symbol 7 has amount 2 and pays
      // curPickedFruits[1].
      const int fruit = curPickedFruits[prize.amount - 1];
      if (player) player->AddPlayerFruit(fruit, 1);
      if (board) board->PlaySlotsRewardAnimation(SlotsSymbols::FruitImage(fruit), board->GetHudFruitPos());
      // PayResult clears this flag before paying and reads it afterwards, so a fruit won on an
      // unpaid spin also brings the offer.
      if (!mStartWithAgain) mAgainChance = true;
      break;
    }
    case SlotsPrizeKind::Balls:
      if (player) player->ChangeBall(prize.amount);
      if (board) board->PlaySlotsRewardAnimation(BALL_IMAGE, board->GetHudBallPos());
      break;
    case SlotsPrizeKind::CoinBricks:
      if (board) board->AddCoinBrickToScene(prize.amount);
      break;
    case SlotsPrizeKind::BallStream:
      // STREAM_BALLS sets the length of the stream; the prize's amount, also 15, is not read, so
      // the two have to change together.
      ContinuousStartBall();
      break;
    case SlotsPrizeKind::Coins:
      if (player) player->AddCoin(static_cast<float>(prize.amount));
      if (board) {
        board->PlayGetCoinAnimation(static_cast<float>(prize.amount));
        board->PlaySlotsRewardAnimation(COIN_IMAGE, board->GetHudCoinPos());
      }
      break;
  }
}

void SlotsController::ContinuousStartBall() {
  float delay = 0;
  for (int k = 0; k < STREAM_BALLS; ++k) {
    StartCoroutine(GameTool::DelayToInvoke(
        [] {
          if (GameCanvasController* board = GameTool::GetGameCanvasController())
            board->CreateBall({STREAM_BALL_X, 0});
        },
        delay));
    delay += STREAM_INTERVAL;
  }
}

bool SlotsController::IsMatchReward(int index) const {
  return mRewardResults[0] == index && mRewardResults[1] == index && mRewardResults[2] == index;
}

void SlotsController::OpenReawrdList() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowUI(UIPanelName::UI_PANEL_REWARD_LIST);
}

// Under ALT_LIGHT_THEME the two lights alternate: slots_light while enable is true,
// slots_img_light otherwise. Any other theme turns both off.
void SlotsController::SetSlotsLightEnable(bool enable) {
  ThemeManager* theme = ThemeManager::Instance();
  const bool lightTheme = theme && theme->Theme == ThemeManager::ALT_LIGHT_THEME;
  if (slots_light) slots_light->SetActive(lightTheme && enable);
  if (theme && theme->slots_img_light) theme->slots_img_light->SetActive(lightTheme && !enable);
}

// Levels other than 2 and 3 count as 1, and an empty list keeps the fruit offered so far. Only the
// choice changes here; ShowFruit has to follow for the reels to show it.
void SlotsController::PickLevelFruit(int level) {
  const std::vector<int>& fruits = level == 3 ? fruit_level_3 : level == 2 ? fruit_level_2 : fruit_level_1;
  if (fruits.empty()) return;
  const int slot = level == 3 ? 2 : level == 2 ? 1 : 0;
  curPickedFruits[slot] = fruits[engine::Random::Range(0, static_cast<int>(fruits.size()))];
}

void SlotsController::PickFruit() {
  for (int level = 1; level <= 3; ++level) PickLevelFruit(level);
}

// A position keeps its fruit if a reel's last result is that symbol or a neighbour. After {6, 6,
// 1}, 6 lies within 6 to 8 and keeps level 2; nothing lies within 2 to 4 or 10 to 12, so levels 1
// and 3 are redrawn.
void SlotsController::UpdateFruit() {
  std::array<bool, 3> renew{true, true, true};
  for (int k = 0; k < 3; ++k)
    for (int r : mRewardResults)
      if (r >= fruitPosIndex[k] - 1 && r <= fruitPosIndex[k] + 1) renew[k] = false;
  for (int k = 0; k < 3; ++k) {
    if (!renew[k]) continue;
    PickLevelFruit(k + 1);
    ShowFruit(k);
  }
}

void SlotsController::ShowFruit(int k) {
  for (int i = 0; i < REEL_COUNT; ++i)
    if (SlotsItemController* reel = Reel(i))
      reel->ChangeImageWithIndex(fruitPosIndex[k], SlotsSymbols::FruitImage(curPickedFruits[k]));
}

std::string SlotsController::CurrentSymbolImage(int symbol) const {
  const int level = SlotsSymbols::FruitLevel(symbol);
  return level > 0 ? SlotsSymbols::FruitImage(curPickedFruits[level - 1]) : SlotsSymbols::SymbolImage(symbol);
}

// The script goes before the table: on day 1, spin 2 maps to 1 and gives {1, 1, 1}, while spin 3
// maps to -1 and loses. A spin without an entry, such as the sixth on day 2, falls through to the
// weighted draw.
std::array<int, SlotsController::REEL_COUNT> SlotsController::CalcSlostResults() {
  if (PlayerManager* player = PlayerManager::Instance(); player && player->GetPalyerLoginDay() <= 3) {
    const int day = player->GetPalyerLoginDay();
    const std::map<int, int>& script = day == 3 ? day3Result : day == 2 ? day2Result : day1Result;
    if (auto it = script.find(player->GetPlayerSlotsTodayTimes()); it != script.end()) {
      if (it->second == -1) return GetUnHitResults();
      return {it->second, it->second, it->second};
    }
  }
  const SlotsConf* row = PickSlotsConf();
  if (!row) {
    engine::Log::Warn("slots: the table gives no outcome for this balance; the spin loses");
    return GetUnHitResults();
  }
  const int symbol = SlotsSymbolForId(row->id);
  // A row whose id has no symbol counts as a loss.
  if (symbol < 0) return GetUnHitResults();
  return {symbol, symbol, symbol};
}

// Shuffling the numbers 1 to 12 keeps the entries of s distinct, so no pattern below can show
// three alike. A pair sits on the first two or the last two reels.
std::array<int, SlotsController::REEL_COUNT> SlotsController::GetUnHitResults() {
  std::array<int, SlotsSymbols::COUNT> s{};
  for (int i = 0; i < SlotsSymbols::COUNT; ++i) s[i] = i + 1;
  for (int i = 0; i < SlotsSymbols::COUNT; ++i)
    std::swap(s[i], s[engine::Random::Range(0, SlotsSymbols::COUNT)]);
  switch (engine::Random::Range(0, 3)) {
    case 1:
      return {s[0], s[0], s[1]};
    case 2:
      return {s[0], s[1], s[1]};
    default:
      return {s[0], s[1], s[2]};
  }
}

float SlotsController::PlayerCoin() {
  const PlayerManager* player = PlayerManager::Instance();
  return player ? player->GetPlayerCoin() : 0;
}

const SlotsConf* SlotsController::PickSlotsConf() {
  // The leading :: reaches the free function, which the member of the same name would otherwise
  // hide.
  return ::PickSlotsConf(mSlotsConfigs, PlayerCoin(), DrawUpTo);
}

int SlotsController::GetSlotsConfigRatio(const SlotsConf* s) const {
  return s ? SlotsConfigRatio(*s, PlayerCoin()) : 0;
}

long long SlotsController::GetSlotsConfigRatioCount() const {
  return SlotsConfigRatioCount(mSlotsConfigs, PlayerCoin());
}

// The board's entry points, defined here where the slot machine's type is known (the board's
// library lies below this one). They live in this file so that the linker always takes them
// with the machine.
namespace {
SlotsController* FindSlots(const engine::GameObject& board) {
  engine::GameObject* slots = board.FindDeep(GameCanvasController::SLOTS_OBJECT_NAME);
  return slots ? slots->GetComponent<SlotsController>() : nullptr;
}
}  // namespace

engine::Routine GameCanvasController::InitSlots() {
  // Reel finds nothing until SlotsController::Start has filled items, so placing the strips before
  // that would have no effect.
  co_await engine::WaitForSeconds{0.01f};
  if (SlotsController* slots = FindSlots(gameObject())) slots->initSlotItems();
}

// On a busy machine a paid request is queued, to run after the current spin or pending delay, and
// still returns false; an unpaid one is dropped.
bool GameCanvasController::StartSlots(bool withAD) {
  SlotsController* slots = FindSlots(gameObject());
  if (!slots) return false;
  if (!slots->IsMoving() && !slots->GetStartState() && !slots->Watting()) {
    slots->StartSlots(withAD);
    return true;
  }
  if (withAD) slots->SetTimes(slots->Times() + 1);
  return false;
}
