/*
 * Drives the game through simulated pointer presses, deciding once per frame what a player would
 * do next. Update tries the steps in order of what covers the screen: a showing ad, then an open
 * panel, then offers on the board, and last a ball drop. The first step that claims the frame
 * stops the later ones, so their timers stand still meanwhile. A press takes two frames, down and
 * then up, and nothing else is decided on the second. Counters gathered on the way are joined with
 * PlayTally's totals in Summary.
 */
#include "scene/AutoPlay.h"

#include <sstream>

#include "board/GameCanvasController.h"
#include "common/UIPanelName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "player/PlayerManager.h"
#include "pots/AdSkillController.h"
#include "scene/PlayTally.h"
#include "services/SimulatedAdOverlay.h"
#include "services/SimulatedAdsSdk.h"
#include "slots/SlotsController.h"
#include "ui/CanvasManager.h"
#include "ui/FramedPanelController.h"
#include "ui/MenuPanelController.h"
#include "ui/UIManager.h"

namespace scene {
namespace {
constexpr const char* VIDEO_BUTTON_NAME = "btn_free_ad";  // every video offer's button

// Searches depth first and returns the first match, the root included. An inactive object ends the
// search of its whole branch, so a hidden control counts as absent. A null root gives null, which
// lets callers pass a canvas that may not exist.
engine::GameObject* FindActive(engine::GameObject* root, std::string_view name) {
  if (!root || !root->activeInHierarchy()) return nullptr;
  if (root->name() == name) return root;
  for (engine::GameObject* child : root->children())
    if (engine::GameObject* hit = FindActive(child, name)) return hit;
  return nullptr;
}

engine::GameObject* CanvasNamed(const char* name) {
  CanvasManager* canvases = CanvasManager::Instance();
  return canvases ? canvases->GetCanvas(name) : nullptr;
}

// An object without a Button passes as clickable; only a null object or a Button that is not
// interactable is refused.
bool Clickable(engine::GameObject* go) {
  const engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
  return go && (!button || button->interactable);
}

// The open panel drawn last, which is the one on top.
engine::GameObject* TopPanel(engine::GameObject& uiCanvas) {
  const UIManager* ui = UIManager::Instance();
  if (!ui) return nullptr;
  const auto& children = uiCanvas.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if ((*it)->activeSelf() && ui->uiPanels.count((*it)->name())) return *it;
  return nullptr;
}
}  // namespace

void AutoPlay::Start() {
  mSdk = &scene().GetOrCreateSystem<SimulatedAdsSdk>();
  mTally = &gameObject().AddComponent<PlayTally>();
}

void AutoPlay::Press(engine::Vec2 at) {
  engine::Input::FeedPointerDown(at);
  mPressedAt = at;
  mPressed = true;
}

// Needs a Graphic on the target with a root canvas, since the press point is the target's position
// converted to screen space. Otherwise it returns false and feeds no input.
bool AutoPlay::Tap(engine::GameObject& target) {
  auto* graphic = target.GetComponent<engine::Graphic>();
  engine::Canvas* canvas = graphic ? graphic->rootCanvas() : nullptr;
  if (!canvas) return false;
  Press(canvas->WorldToScreen(target.transform().position(), engine::Canvas::CurrentScreen()));
  return true;
}

void AutoPlay::Update() {
  const float dt = engine::Time::unscaledDeltaTime;
  // The frame ends here, so its dt is added to none of the bot's timers.
  if (mPressed) {  // release the press of the last frame where it went down
    engine::Input::FeedPointerUp(mPressedAt);
    mPressed = false;
    return;
  }
  RestoreAds(dt);
  // Short-circuiting matters: TakeOffers and its timers run only when no ad shows and no panel is
  // open.
  if (WatchAd(dt) || ActOnPanel(dt) || TakeOffers(dt)) return;
  PlayBoard(dt);
}

bool AutoPlay::WatchAd(float dt) {
  if (!mSdk || !mSdk->showing()) {
    mAdSeen = false;
    return false;
  }
  if (!mAdSeen) {  // a person watches most videos to the end and leaves some early
    mAdSeen = true;
    mAdWatch = 0;
    const bool rewarded = mSdk->showingKind() == SimulatedAdsSdk::Kind::Rewarded;
    mVideos += rewarded;
    // Zero means stay to the end. A rewarded video is left early one time in four, after 3 to 20
    // seconds, and any other ad one time in two, after 2 to 4 seconds.
    mAdLeave = rewarded ? (Chance(0.25f) ? Between(3, 20) : 0) : (Chance(0.5f) ? Between(2, 4) : 0);
  }
  mAdWatch += dt;
  if (mAdLeave > 0 && mAdWatch >= mAdLeave) {
    // Cleared before the search, so the bot tries to close an ad once at most, even when no close
    // control is found.
    mAdLeave = 0;
    if (engine::GameObject* close =
            FindActive(CanvasNamed(CanvasManager::AD_CANVAS), SimulatedAdOverlay::CLOSE_NAME))
      mClosedEarly += Tap(*close);
  }
  return true;
}

bool AutoPlay::ActOnPanel(float dt) {
  engine::GameObject* ui = CanvasNamed(CanvasManager::UI_CANVAS);
  engine::GameObject* panel = ui && ui->activeSelf() ? TopPanel(*ui) : nullptr;
  if (!panel) {
    // Forgetting the name makes the same panel count as a new visit when it opens again later.
    mPanel.clear();
    return false;
  }
  if (panel->name() != mPanel) {
    mPanel = panel->name();
    mPanelTime = 0;
    // The first look lasts 1.5 to 3.5 seconds; later looks at the same panel last 1 to 2.5.
    mPanelLook = Between(PANEL_LOOK, PANEL_LOOK + 2);
    mPanelTaps = mVideoTries = 0;
    ++mPanelsSeen;
    ++mPanelVisits[mPanel];
  }
  mPanelTime += dt;
  if (mPanelTime < mPanelLook) return true;
  mPanelTime = 0;
  mPanelLook = Between(1, 2.5f);
  ChoosePanelAction(*panel);
  return true;
}

void AutoPlay::ChoosePanelAction(engine::GameObject& panel) {
  if (engine::GameObject* ok = FindActive(&panel, PRIZE_OK_NAME); Clickable(ok)) {  // the wheel's prize
    mPanelTaps = 0;
    Tap(*ok);
    return;
  }
  engine::GameObject* video = FindActive(&panel, VIDEO_BUTTON_NAME);
  // The wheel's spin control is treated like a video offer, with the same limit of two tries per
  // visit and the same chance of a prepared failure.
  if (!video) video = FindActive(&panel, SPIN_BUTTON_NAME);
  if (Clickable(video) && mVideoTries < 2 && Chance(VIDEO_CHANCE)) {
    ++mVideoTries;
    mPanelTaps = 0;
    BeforeVideo();
    Tap(*video);
    return;
  }
  if (mPanel == UIPanelName::UI_PANEL_MENU && Chance(0.6f)) {
    static constexpr const char* kEntries[] = {MenuPanelController::SHOP_BUTTON_NAME,
                                               MenuPanelController::FRUIT_BUTTON_NAME,
                                               MenuPanelController::SETTINGS_BUTTON_NAME};
    // An entry that is not active falls through to the close control below.
    if (engine::GameObject* entry = FindActive(&panel, kEntries[mRandom() % std::size(kEntries)])) {
      Tap(*entry);
      return;
    }
  }
  // Links out of the game (rating stars, contact, terms) are never followed: only the close control.
  engine::GameObject* close = FindActive(&panel, FramedPanelController::CLOSE_NAME);
  if (!close) close = FindActive(&panel, FramedPanelController::BACK_NAME);
  // A busy panel hides its control (a video loading, the wheel turning): the bot waits, as a
  // person would, but not for ever.
  if (++mPanelTaps > TAPS_BEFORE_GIVING_UP) {
    UIManager::Instance()->HideUI(mPanel);
    ++mForcedShut;
    return;
  }
  if (close) Tap(*close);
}

bool AutoPlay::TakeOffers(float dt) {
  mSinceOfferLook += dt;
  mNextVisit -= dt;
  if (mSinceOfferLook < 4) return false;
  // Starting at or below zero spreads the looks out: from -4 the next one comes after 8 seconds,
  // from 0 after 4.
  mSinceOfferLook = Between(-4, 0);
  engine::GameObject* board = CanvasNamed(CanvasManager::GAME_CANVAS);
  engine::GameObject* use = FindActive(board, AdSkillController::USE_BUTTON_NAME);
  if (Clickable(use) && Chance(0.5f)) return Tap(*use);
  if (engine::GameObject* spin = FindActive(board, SURFACE_SPIN_NAME); Clickable(spin) && Chance(0.7f))
    return Tap(*spin);
  if (mNextVisit > 0) return false;
  // Drawn again before the button is searched for, so a missing button costs a whole interval
  // instead of a retry at the next look.
  mNextVisit = Between(90, 240);
  const char* name =
      Chance(0.5f) ? GameCanvasController::MENU_BUTTON_NAME : SlotsController::REWARD_LIST_BUTTON_NAME;
  engine::GameObject* button = FindActive(board, name);
  return button && Tap(*button);
}

void AutoPlay::PlayBoard(float dt) {
  const PlayerManager* player = PlayerManager::Instance();
  const bool hasBalls = player && player->GetPlayerBall() > 0;
  mSinceDrop += dt;
  if (mSinceDrop < mNextDrop) return;
  // When the balls run out the wait is normally 0, so the first tap comes at once. After it,
  // mSinceDrop has to pass mNextDrop again before the wait counts down: a drawn wait of 30 with a
  // next drop of 2 gives about 32 seconds between taps.
  if (!hasBalls) {
    // Out of balls: the tap offers the video refill; then the bot waits for the refill a while.
    mWaitForRefill -= dt;
    if (mWaitForRefill > 0) return;
    mWaitForRefill = Between(30, 90);
  } else {
    mWaitForRefill = 0;
    ++mDrops;
  }
  mSinceDrop = 0;
  mNextDrop = Between(0.5f, 2.0f);
  // Anywhere across the board, in the lower half of the screen where no button sits.
  const engine::Vec2 screen{static_cast<float>(engine::Input::screenWidth()),
                            static_cast<float>(engine::Input::screenHeight())};
  // On a 1080 by 1920 screen this gives x from 108 to 972 and y at 576.
  Press({Between(screen.x * 0.1f, screen.x * 0.9f), screen.y * 0.3f});
}

void AutoPlay::BeforeVideo() {
  if (!mSdk) return;
  // Only one kind of trouble is prepared per video. No fill is drawn after the failure roll has
  // missed, so it comes up in 0.85 times 0.08, about 7 percent of videos, and only while fill is
  // on.
  if (Chance(FAIL_CHANCE)) {
    mSdk->displayFails = true;
    mFailFor = 3;
    ++mFailedVideos;
  } else if (mSdk->fill && Chance(NO_FILL_CHANCE)) {
    mSdk->fill = false;
    mNoFillFor = NO_FILL_SECONDS;
  }
}

void AutoPlay::RestoreAds(float dt) {
  if (!mSdk) return;
  // The subtraction happens inside the condition, so each timer runs only while positive and the
  // flag is put back once, on the frame the timer reaches zero.
  if (mFailFor > 0 && (mFailFor -= dt) <= 0) mSdk->displayFails = false;
  if (mNoFillFor > 0 && (mNoFillFor -= dt) <= 0) mSdk->fill = true;
}

std::string AutoPlay::Summary() const {
  // Before Start there is no tally, and the totals are then those of a default PlayTotals.
  const PlayTotals t = mTally ? mTally->Totals() : PlayTotals{};
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(2);
  out << "autoplay: drops " << mDrops << ", balls used " << t.ballsUsed << ", coins +"
      << PlayTotals::Sum(t.coins) << ", tokens +" << PlayTotals::Sum(t.tokens) << ", fruits +"
      << PlayTotals::Sum(t.fruits) << ", slot spins " << t.plays.slotSpins << " (prizes";
  if (t.plays.slotPrizes.empty()) out << " none";
  for (const auto& [symbol, count] : t.plays.slotPrizes) out << " " << symbol << ":" << count;
  out << "), AD skills used " << t.plays.adSkills << ", wheel spins " << t.plays.wheelSpins
      << ", balls refilled " << t.ballsRefilled() << ", videos " << mVideos << " (" << mFailedVideos
      << " made to fail, " << mClosedEarly << " closed early), panels " << mPanelsSeen;
  if (mForcedShut) out << " (" << mForcedShut << " shut without their control)";
  for (auto& [n, c] : mPanelVisits) out << " " << n << "=" << c;
  return out.str();
}

}  // namespace scene
