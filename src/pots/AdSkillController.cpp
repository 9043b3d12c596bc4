/*
 * Runs the ad skill widget as a state machine: 0 shows an offer, 2 flies the tip in, 1 shows the
 * skill in use and 4 slides the widget aside. SkillManager chooses the skill, and its
 * UPDATE_AD_SKILL notification brings UpdateADSkill, which refreshes the pictures and enters state
 * 0. An offer that runs out goes to 4, which later asks for a new skill; ON_USE_AD_SKILL goes to
 * 2, which fires the skill and moves on to 1. Changes of state must go through SwtichState, since
 * it switches the views, timers and fixed updates together.
 */
#include "pots/AdSkillController.h"

#include <array>
#include <cmath>
#include <numbers>

#include "common/GameTool.h"
#include "common/NotificationCenter.h"
#include "common/ThemeManager.h"
#include "common/UIPanelName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pots/ADSkillTipPanelController.h"
#include "pots/SkillManager.h"
#include "ui/UIManager.h"

namespace {
// Indexed by skill id minus 1, so id 3 gives 183.
constexpr std::array<float, 8> kTitleWidths = {216, 108, 183, 210, 126, 144, 224, 183};

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

void SetLocalXY(engine::GameObject& object, float x, float y) {
  const engine::Vec3 p = object.transform().localPosition();
  object.transform().SetLocalPosition({x, y, p.z});
}
}  // namespace

// The 0 also tells UpdateADSkill that the id has no pictures to show, so a further skill needs
// both a width in the table and a wider range here.
float AdSkillController::TitleWidth(int id) { return id >= 1 && id <= 8 ? kTitleWidths[id - 1] : 0; }

void AdSkillController::Start() {
  SetFixedUpdating(mState == 1);
  mWaittingUseCount = OFFER_SECONDS;
  mPreStateObj = gameObject().Find(PRE_STATE_NAME);
  mUsingStateObj = gameObject().Find(USING_STATE_NAME);
  mTip = gameObject().Find(TIP_NAME);
  if (engine::GameObject* use = gameObject().Find(USE_BUTTON_NAME))
    btn_use = use->GetComponent<engine::Button>();
  // Must follow the lookups above, since it writes into those views. Reading the offer directly
  // also covers one announced before this widget began to observe.
  UpdateADSkill();
  if (btn_use) btn_use->onClick.AddListener([this] { OnUseTip(); });
  AddHandler(UPDATE_AD_SKILL, [this] { UpdateADSkill(); });
  AddHandler(ON_USE_AD_SKILL, [this] { OnUseADSkill(); });
  // A notification without data counts as 1, a video that has started.
  AddHandler(ON_START_REWARD_VIDEO, [this](Notification& n) {
    if (n.data.value_or(1) != 0)
      OnStartADSkillRewardVideo();
    else
      OnRewardVideoEndedUnpaid();
  });
  if (NotificationCenter* center = NotificationCenter::DefaultCenter())
    for (const char* name : {UPDATE_AD_SKILL, ON_USE_AD_SKILL, ON_START_REWARD_VIDEO})
      center->AddObserver(this, name);
}

void AdSkillController::FixedUpdate() {
  if (mState == 1) moveHighLightPoint();
}

// A null view, a missing child and a missing component all give null, so callers need a single
// test.
engine::Image* AdSkillController::ViewImage(engine::GameObject* view, const char* name) const {
  engine::GameObject* child = view ? view->FindDeep(name) : nullptr;
  return child ? child->GetComponent<engine::Image>() : nullptr;
}

engine::Text* AdSkillController::ViewText(engine::GameObject* view, const char* name) const {
  engine::GameObject* child = view ? view->FindDeep(name) : nullptr;
  return child ? child->GetComponent<engine::Text>() : nullptr;
}

void AdSkillController::UpdateADSkill() {
  const SkillManager* skills = SkillManager::Instance();
  mADSkillId = skills ? skills->mAdSkillID : -1;
  const float width = TitleWidth(mADSkillId);
  // Without a manager the id is -1 and the width 0, so the widget keeps its present pictures and
  // state.
  if (width == 0) return;
  const std::string id = std::to_string(mADSkillId);
  SetStateIcon("icon_" + id);
  SetStateTitle("title_" + id, "title_using_" + id, width, TITLE_HEIGHT);
  SetTipsIcon("tip_" + id);
  SetWaittingUseCountText(std::to_string(mWaittingUseCount) + UNIT_SUFFIX);
  StartCoroutine(SetWaittingBgProgress(mWaittingUseCount));
  // If the widget is already in state 0 this does nothing, so a refresh does not start a second
  // offer clock.
  SwtichState(0);
}

void AdSkillController::OnUseADSkill() { SwtichState(2); }

// In state 1 a tap shows the usage hint for a timed skill, and in state 0 it opens the tip panel.
// In the other states it does nothing.
void AdSkillController::OnUseTip() {
  const SkillManager* skills = SkillManager::Instance();
  if (mState == 1) {
    if (!skills || skills->GetADSkillBuffTime(mADSkillId) == 0) return;
    GameTool::PreventMultipleClicks(btn_use.get(), USE_TIP_SECONDS);
    if (ani) ani->Play(USE_ANIMATION_STATE);
    if (use_tip) {
      use_tip->SetActive(true);
      engine::Ref<engine::GameObject> hint = use_tip;
      Delay(
          [hint] {
            if (hint) hint->SetActive(false);
          },
          USE_TIP_SECONDS);
    }
  } else if (mState == 0) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // A panel that already exists is refreshed before it is shown, so it does not appear with the
    // previous skill's text. If there is none, the cast gives null and the refresh is skipped.
    if (auto* panel =
            dynamic_cast<ADSkillTipPanelController*>(ui->GetUIPanel(UIPanelName::UI_PANEL_AD_SKILL_TIP)))
      panel->OnUpdateUI();
    ui->ShowUI(UIPanelName::UI_PANEL_AD_SKILL_TIP);
  }
}

void AdSkillController::Delay(std::function<void()> action, float seconds) {
  StartCoroutine(GameTool::DelayToInvoke(std::move(action), seconds));
}

void AdSkillController::StartOfferClock() {
  InvokeRepeating([this] { StartWattingUseCount(); }, 0, 1);
}

void AdSkillController::SwtichState(int state) {
  if (state == mState) return;
  // Stored before the branches run, because they can lead back into this method: a new offer
  // requested in state 1 returns through UpdateADSkill to state 0.
  mState = state;
  SetFixedUpdating(state == 1);  // the highlight circles only while a skill is on
  auto show = [](engine::Ref<engine::GameObject>& view, bool on) {
    if (view) view->SetActive(on);
  };
  SkillManager* skills = SkillManager::Instance();
  switch (state) {
    case 0:
      show(mTip, false);
      show(mPreStateObj, true);
      show(mUsingStateObj, false);
      StartOfferClock();
      break;
    case 1:
      // Has to come before UpdateCurrentADSkill, which starts a repeating tick of its own that a
      // later cancel would stop as well.
      CancelInvoke();
      mWaittingUseCount = OFFER_SECONDS;
      if (!skills) break;
      // A skill without a duration has nothing to count down, so the next offer is requested
      // straight away.
      if (skills->GetADSkillBuffTime(mADSkillId) == 0) {
        skills->UpdateAdSkill();
        break;
      }
      show(mTip, false);
      show(mUsingStateObj, true);
      show(mPreStateObj, false);
      UpdateCurrentADSkill();
      break;
    case 2:
      show(mTip, true);
      show(mPreStateObj, false);
      show(mUsingStateObj, false);
      if (mTip) {
        // The tip starts 300 units to the side and takes 1 second to reach x = 0. Activation comes
        // 2 seconds after the start, which leaves it about a second at rest.
        SetLocalXY(*mTip, SLIDE_DISTANCE, mTip->transform().localPosition().y);
        engine::LocalMoveXTo(*mTip, 0, TIP_FLY_SECONDS);
      }
      Delay(
          [this] {
            // The skill is fired before the switch to state 1, because that state may request a
            // new offer at once, and UseADSkill would then fire the wrong skill.
            if (SkillManager* s = SkillManager::Instance()) s->UseADSkill();
            SwtichState(1);
          },
          ACTIVATION_SECONDS);
      break;
    case 4: {
      const float x = gameObject().transform().localPosition().x;
      engine::LocalMoveXTo(gameObject(), x + SLIDE_DISTANCE, SLIDE_SECONDS);
      Delay(
          [this] {
            // The position is read again when the rest ends, and the same distance is taken off.
            // The 30 seconds count from the start of the outward slide, and the new offer is
            // requested as the return begins.
            const float back = gameObject().transform().localPosition().x - SLIDE_DISTANCE;
            engine::LocalMoveXTo(gameObject(), back, SLIDE_SECONDS);
            if (SkillManager* s = SkillManager::Instance()) s->UpdateAdSkill();
          },
          REST_SECONDS);
      break;
    }
    default:
      break;
  }
}

// Shows the count first and lowers it afterwards, so an undisturbed offer shows 60, 59 and so on
// to 0, and the tick that shows 0 ends it. Ticks on an inactive widget leave the count unchanged.
void AdSkillController::StartWattingUseCount() {
  if (!gameObject().activeInHierarchy()) return;  // the offer clock stands still
  SetWaittingUseCountText(std::to_string(mWaittingUseCount) + UNIT_SUFFIX);
  StartCoroutine(SetWaittingBgProgress(mWaittingUseCount));
  if (mWaittingUseCount <= 0) {
    CancelInvoke();
    // Refilled now because UpdateADSkill shows this count as soon as the next offer arrives.
    mWaittingUseCount = OFFER_SECONDS;
    SwtichState(4);
  } else {
    --mWaittingUseCount;
  }
}

void AdSkillController::UpdateCurrentADSkill() {
  const SkillManager* skills = SkillManager::Instance();
  const int buff = skills ? skills->GetADSkillBuffTime(mADSkillId) : 0;
  if (engine::Text* countdown = ViewText(mUsingStateObj.get(), COUNTDOWN_NAME))
    countdown->gameObject().SetActive(true);
  mCountDown = buff;
  // The tick keeps the number it was started with. Once mCountDownRun moves on, that tick does
  // nothing, even if it is still scheduled.
  const int run = ++mCountDownRun;
  InvokeRepeating(
      [this, run] {
        if (run == mCountDownRun) OnSkillCountDown();
      },
      0, 1);
  // The next offer hangs on this separate timer, not on the displayed countdown reaching 0.
  Delay(
      [] {
        if (SkillManager* s = SkillManager::Instance()) s->UpdateAdSkill();
      },
      static_cast<float>(buff));
}

// With a duration of 3 the label reads 3, 2, 1, 0 on successive ticks and is hidden on the last.
void AdSkillController::OnSkillCountDown() {
  engine::Text* countdown = ViewText(mUsingStateObj.get(), COUNTDOWN_NAME);
  if (countdown) countdown->text = std::to_string(mCountDown) + UNIT_SUFFIX;
  if (mCountDown <= 0) {
    if (countdown) countdown->gameObject().SetActive(false);
    // Only this countdown's tick ends: a new offer that came in this same frame keeps its clock.
    ++mCountDownRun;
  }
  --mCountDown;
}

engine::Routine AdSkillController::SetWaittingBgProgress(int count) {
  engine::Image* ring = ViewImage(mPreStateObj.get(), RING_NAME);
  engine::GameObject* marker = mPreStateObj ? mPreStateObj->FindDeep(RING_MARKER_NAME) : nullptr;
  if (!ring) co_return;
  engine::Ref<engine::Image> ringRef(ring);
  engine::Ref<engine::GameObject> markerRef(marker);
  // A full count snaps the ring back instead of easing it, so a new offer does not start from the
  // previous one's fill.
  if (count >= OFFER_SECONDS) {
    ring->fillAmount = RING_FULL;
    if (marker) SetLocalXY(*marker, -54, -42);
  }
  const float start = ring->fillAmount;
  // Each second takes 0.012 off the fill: a count of 60 gives 0.86, 30 gives 0.5 and 0 gives 0.14.
  const float end = RING_FULL - RING_STEP * static_cast<float>(OFFER_SECONDS - count);
  for (float i = 0; i < RING_EASE_SECONDS; i += 0.01f) {
    // The widget can be destroyed during a wait, so both references are tested again on every
    // pass.
    if (!ringRef) co_return;
    ringRef->fillAmount = start + i * (end - start) / RING_EASE_SECONDS;
    // Turns the fill into an angle that starts straight down. A fill of 0.5 gives 180 + 270 = 450
    // degrees, which is straight up and puts the marker at (0, 72).
    const float theta = Radians(ringRef->fillAmount * 360 + 270);
    if (markerRef) SetLocalXY(*markerRef, RING_RADIUS * std::cos(theta), RING_RADIUS * std::sin(theta));
    co_await engine::WaitForSeconds{0.01f};
  }
}

void AdSkillController::moveHighLightPoint() {
  curPercent += HIGHLIGHT_STEP;
  // Found once: this runs on every fixed step while a boost is on.
  if (!mHighlightPoint && mUsingStateObj) mHighlightPoint = mUsingStateObj->FindDeep(HIGHLIGHT_NAME);
  engine::GameObject* point = mHighlightPoint.get();
  if (!point) return;
  // One percent is 3.6 degrees, so a step of 3 turns the point by 10.8 degrees. curPercent needs
  // no wrapping: 25 gives 0 degrees and 125 gives -360, the same place.
  const engine::Vec2 at = GameTool::Polar(0, 0, Radians(90 - 3.6f * curPercent), HIGHLIGHT_RADIUS);
  SetLocalXY(*point, at.x, at.y);
}

// Stops the offer clock so that the offer cannot run out while the video plays.
void AdSkillController::OnStartADSkillRewardVideo() {
  CancelInvoke();
  mWaittingUseCount = OFFER_SECONDS;
}

void AdSkillController::OnRewardVideoEndedUnpaid() {
  // Outside state 0 no offer is waiting, so restarting the clock would count down the wrong thing.
  // The cancel that follows prevents two clocks from running side by side.
  if (mState != 0) return;
  CancelInvoke();
  StartOfferClock();
}

void AdSkillController::SetStateIcon(const std::string& icon) {
  ThemeManager* themes = ThemeManager::Instance();
  if (!themes) return;
  // Both views get the icon, even the hidden one, so SwtichState only has to show or hide them.
  for (engine::GameObject* view : {mPreStateObj.get(), mUsingStateObj.get()})
    if (engine::Image* image = ViewImage(view, ICON_NAME))
      image->sprite = themes->loadImagePath(IMAGE_PREFIX + icon);
}

void AdSkillController::SetStateTitle(const std::string& title, const std::string& usingTitle, float width,
                                      float height) {
  ThemeManager* themes = ThemeManager::Instance();
  if (!themes) return;
  const std::pair<engine::GameObject*, const std::string*> views[] = {{mPreStateObj.get(), &title},
                                                                      {mUsingStateObj.get(), &usingTitle}};
  for (const auto& [view, name] : views) {
    engine::Image* image = ViewImage(view, TITLE_NAME);
    if (!image) continue;
    image->sprite = themes->loadImagePath(IMAGE_PREFIX + *name);
    if (auto* rect = image->rectTransform()) rect->SetSizeDelta({width, height});
  }
}

void AdSkillController::SetTipsIcon(const std::string& icon) {
  ThemeManager* themes = ThemeManager::Instance();
  if (!themes || !mTip) return;
  if (auto* image = mTip->GetComponent<engine::Image>())
    image->sprite = themes->loadImagePath(IMAGE_PREFIX + icon);
}

void AdSkillController::SetWaittingUseCountText(const std::string& text) {
  if (engine::Text* label = ViewText(mPreStateObj.get(), WAITING_COUNT_NAME)) label->text = text;
}
