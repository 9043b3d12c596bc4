/*
 * Runs the prize wheel from the video request to the payout. A watched video leads to BeginSpin,
 * which draws the prize, stores it as a pending reward and turns the wheel to the prize's angle;
 * after a short delay the tip shows it, and OK pays it through the stored entry. Busy() covers the
 * video, the turn and the unclaimed prize, and it blocks both a new request and the close control.
 * ResetSpinSetting brings the panel back to ready.
 */
#include "slots/ADSpinController.h"

#include <cmath>

#include "common/GameTool.h"
#include "common/NotificationCenter.h"
#include "common/PanelTexts.h"
#include "common/PlayLedger.h"
#include "common/RandomTool.h"
#include "common/SoundEffectManager.h"
#include "common/ThemeManager.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerManager.h"
#include "slots/SpinReward.h"
#include "slots/SurfaceSpinController.h"
#include "ui/UIManager.h"

namespace {
constexpr float kDegToRad = 0.017453292f;

void PlaySound(const char* name) {
  if (auto* sound = SoundEffectManager::Instance()) sound->Play(name);
}

void ApplyFont(engine::Text& text, const SpinFont& font) {
  text.fontSize = font.size;
  text.color = font.color;
}
}  // namespace

void ADSpinController::Start() {
  FramedPanelController::Start();
  if (reward_tip) reward_tip->SetActive(false);
  if (okButton) okButton->onClick.AddListener([this] { OkButtonClicked(); });
  if (button) button->onClick.AddListener([this] { ButtonClicked(); });
  SetupSpinUIByConfig();
}

void ADSpinController::SetupSpinUIByConfig() {
  if (!spin) return;
  for (size_t p = 0; p < reward_list.size(); ++p) {
    const SpinItem& row = reward_list[p];
    engine::GameObject* slice = engine::Prefabs::Instantiate(scene(), spin_item, spin.get());
    if (!slice) {
      engine::Log::Error(engine::Cat("spin wheel: no slice template '", spin_item, "'"));
      // Every slice uses the same template, so the remaining rows would fail too.
      return;
    }
    if (engine::GameObject* image = slice->FindDeep(SLICE_ICON_NAME))
      if (auto* img = image->GetComponent<engine::Image>()) img->sprite = row.sprite();
    if (engine::GameObject* label = slice->FindDeep(SLICE_TEXT_NAME))
      if (auto* text = label->GetComponent<engine::Text>()) {
        ApplyFont(*text, row.font());
        text->text = row.valueText();
      }
    slice->transform().SetLocalScale({1, 1, 1});
    // Each slice takes 22.5 degrees, so 16 rows fill the circle, and 11.25 moves the centre to the
    // middle of the slice. Row 0 lies at 11.25 degrees, about (-117, -588); row 1 at 33.75, about
    // (-333, -499). The same angle, negated, turns the slice to match its place.
    const float theta = (static_cast<float>(p) * 22.5f + 11.25f) * kDegToRad;
    if (auto* rect = slice->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({-SLICE_RADIUS * std::sin(theta), -SLICE_RADIUS * std::cos(theta)});
    slice->transform().SetLocalRotation(-(static_cast<float>(p) * 22.5f + 11.25f));
    slice->SetName(SLICE_NAME_PREFIX + std::to_string(p));
  }
}

void ADSpinController::ShowControls(bool show) {
  if (button) button->gameObject().SetActive(show);
  if (back_button) back_button->SetActive(show);
}

void ADSpinController::ButtonClicked() {
  if (Busy()) return;
  GameTool::PreventMultipleClicks(button.get(), RewardedVideoRequest::BLOCK_SECONDS);
  // While the video plays the panel is not ready: no leaving, no second request.
  if (mVideo.Start(*this, [this](bool pResult) { OnRewardedVideoClosed(pResult); })) ShowControls(false);
}

void ADSpinController::OnRewardedVideoClosed(bool pResult) {
  // Read before Watched is called, so the branch below goes by the state at the moment of closing.
  // A callback without a started video leaves the controls alone.
  const bool started = mVideo.mStartRewardVideo;
  if (mVideo.Watched(pResult))
    BeginSpin();
  else if (started)
    ShowControls(true);
}

void ADSpinController::BeginSpin() {
  if (isSpin) return;
  isSpin = true;
  ShowControls(false);
  const std::vector<SpinItem> drawn = GameTool::GetRandomList(reward_list, 1);
  if (drawn.empty() || drawn.front().Weight() <= 0) {
    engine::Log::Error("spin wheel: no prize could be drawn (no row of positive weight for this coin band)");
    GameTool::ShowTip(NO_PRIZE_TIP, PanelTexts::TIP_SECONDS);
    // Back to ready: the player may try again or leave.
    isSpin = false;
    ResetSpinSetting();
  } else {
    // From here Busy() stays true even after isSpin drops, until ResetSpinSetting clears the
    // prize.
    reward = drawn.front();
    ++PlayLedger::Counts().wheelSpins;
    // On disk before the turn: a run that stops before OK pays it at the next start.
    mRewardEntry = SpinReward::Store(*reward);
    const int turns = RandomTool::Get(MIN_TURNS, MAX_TURNS + 1);
    if (spin) {
      // Start from the same look inside one turn, so that the turn always runs clockwise.
      engine::Transform& t = spin->transform();
      // The inner fmod may be negative, hence the added 360: a wheel left at -2070 gives -270,
      // then 90.
      t.SetLocalRotation(std::fmod(std::fmod(t.localRotation(), 360.f) + 360.f, 360.f));
      // With a prize at 90 degrees and 6 turns the target is 90 - 2160 = -2070, well below any
      // start from 0 to 360.
      engine::Tween& turn =
          engine::RotateTo(*spin, reward->angle - 360.f * static_cast<float>(turns), SPIN_SECONDS);
      turn.SetUpdate(true).SetDelay(0);
      // Without a curve the tween keeps its own default easing.
      if (!curve.empty()) turn.SetEase(curve);
      // The panel may be destroyed during the turn; the guard is tested before the object is
      // touched.
      turn.OnComplete([this, guard = engine::Ref<engine::Component>(*this)] {
        if (guard) EndedSpin();
      });
    } else {
      EndedSpin();
    }
  }
  PlaySound(SoundEffectManager::SOUND_SPIN_EFFECT);
}

void ADSpinController::EndedSpin() { StartCoroutine(EndedSpinAfterDelay()); }

engine::Routine ADSpinController::EndedSpinAfterDelay() {
  co_await engine::WaitForSecondsRealtime{END_DELAY_SECONDS};
  // OK is refused while isSpin is set, so it must drop before the tip appears.
  isSpin = false;
  if (reward) ShowReward();
}

void ADSpinController::ShowReward() {
  PlaySound(SoundEffectManager::SOUND_SLOTS_REWARD_EFFECT);
  // A prize of another type has no path here, and the icon keeps the sprite it had.
  const char* path = reward->type == ITEM_ID::BALL    ? BALL_ICON
                     : reward->type == ITEM_ID::TOKEN ? TOKEN_ICON
                     : reward->type == ITEM_ID::COIN  ? COIN_ICON
                                                      : nullptr;
  if (icon && path)
    if (ThemeManager* theme = ThemeManager::Instance()) icon->sprite = theme->loadImagePath(path);
  if (valueText) {
    valueText->text = reward->valueText();
    ApplyFont(*valueText, reward->type == ITEM_ID::COIN ? coin_font : token_font);
  }
  if (reward_tip) reward_tip->SetActive(true);
}

void ADSpinController::AddReward() {
  if (!reward) return;
  // Pays by the entry stored at the draw, not by the reward field, so a prize whose entry is gone
  // pays nothing.
  if (!SpinReward::Take(mRewardEntry))
    engine::Log::Warn("spin wheel: the prize's entry is gone (the record was reset), nothing paid");
  mRewardEntry = 0;
}

void ADSpinController::OkButtonClicked() {
  // ResetSpinSetting clears the reward, so a second press stops here and neither pays nor counts
  // again.
  if (!reward || isSpin) return;
  AddReward();
  ResetSpinSetting();
  if (auto* center = NotificationCenter::DefaultCenter())
    center->PostNotification(this, SurfaceSpinController::HIDE_SURFACE_SPIN);
  if (UIManager* ui = UIManager::Instance()) ui->HideUI(UIPanelName::UI_PANEL_SPIN);
  // Today's count rises when the prize is taken, not when the wheel turns.
  if (PlayerManager* player = PlayerManager::Instance())
    player->SetPlayerSpinTodayTimes(player->GetPlayerSpinTodayTimes() + 1);
}

void ADSpinController::OnCloseBtnClicked() {
  if (!Busy()) BackButtonClicked();
}

void ADSpinController::BackButtonClicked() {
  // Drops the drawn prize from the panel, which is why OnCloseBtnClicked checks Busy() before
  // coming here.
  ResetSpinSetting();
  if (UIManager* ui = UIManager::Instance()) ui->HideUI(UIPanelName::UI_PANEL_SPIN);
  RewardedVideoRequest::MaybeShowInterstitial();
}

void ADSpinController::ResetSpinSetting() {
  reward.reset();
  if (reward_tip) reward_tip->SetActive(false);
  ShowControls(true);
}
