/*
 * Mirrors the ad state of the simulated SDK onto a view found by name under this object. The SDK's
 * callback wakes the component, Refresh copies the state to the view, and Update repeats that for
 * the countdown until no ad shows, then switches itself off. The sdk pointer must be set before
 * Start, which is where the callback is hooked up.
 */
#include "services/SimulatedAdOverlay.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/SimulatedAdsSdk.h"

namespace {
engine::GameObject* Child(engine::GameObject* root, const char* name) {
  return root ? root->FindDeep(name) : nullptr;
}
}  // namespace

void SimulatedAdOverlay::Start() {
  mView = Child(&gameObject(), VIEW_NAME);
  if (engine::GameObject* title = Child(mView, TITLE_NAME)) mTitle = title->GetComponent<engine::Text>();
  if (engine::GameObject* countdown = Child(mView, COUNTDOWN_NAME))
    mCountdown = countdown->GetComponent<engine::Text>();
  if (engine::GameObject* close = Child(mView, CLOSE_NAME))
    if (auto* button = close->GetComponent<engine::Button>())
      button->onClick.AddListener([this] { OnClose(); });
  if (sdk) sdk->onShowingChanged = [this] { OnShowingChanged(); };
  Refresh();
  // An ad may already be showing before this object starts; no callback would then announce it.
  SetUpdating(sdk && sdk->showing());
}

void SimulatedAdOverlay::Update() {
  Refresh();
  if (!sdk || !sdk->showing()) SetUpdating(false);
}

void SimulatedAdOverlay::OnDestroy() {
  // The callback holds this object's pointer, so it must not outlive the object.
  if (sdk) sdk->onShowingChanged = nullptr;
}

// Shown or hidden at once; while the object is switched off its Update catches up later.
void SimulatedAdOverlay::OnShowingChanged() {
  if (isActiveAndEnabled()) Refresh();
  SetUpdating(true);
}

void SimulatedAdOverlay::OnClose() {
  if (sdk) sdk->Close();
  Refresh();
}

void SimulatedAdOverlay::Refresh() {
  if (!mView) return;
  const bool on = sdk && sdk->showing();
  if (mView->activeSelf() != on) mView->SetActive(on);
  if (!on) return;
  const bool rewarded = sdk->showingKind() == SimulatedAdsSdk::Kind::Rewarded;
  if (mTitle) mTitle->text = rewarded ? std::string(REWARDED_TITLE) + "\n" + REWARD_HINT : INTERSTITIAL_TITLE;
  // Rounded up: 4.2 seconds left reads 5, and 0 appears only once the time is up.
  if (mCountdown) mCountdown->text = engine::Cat(static_cast<int>(std::ceil(sdk->SecondsLeft())));
}
