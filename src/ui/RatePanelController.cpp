/*
 * Runs the star prompt: Start collects the star buttons and ends in the reset state, a star click
 * sets the rating and switches the rate button on, and the rate button stores that rating with its
 * time and closes the panel. `rate` carries the choice from the one click to the other.
 */
#include "ui/RatePanelController.h"

#include <charconv>
#include <string>

#include "common/DeployConfig.h"
#include "common/GameTool.h"
#include "common/PanelTexts.h"
#include "common/ThemeManager.h"
#include "common/UIPanelName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/OpenURL.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "player/PlayerManager.h"
#include "ui/ButtonLook.h"

RatePanelController::RatePanelController() : FramedPanelController(UIPanelName::UI_PANEL_RATE) {}

void RatePanelController::Start() {
  FramedPanelController::Start();
  for (int i = 1; i <= STAR_COUNT; ++i) {
    engine::GameObject* star = gameObject().FindDeep(STAR_PREFIX + std::to_string(i));
    auto* button = star ? star->GetComponent<engine::Button>() : nullptr;
    if (!button) continue;
    engine::Ref<engine::GameObject> target(star);
    // The handler holds a Ref and tests it, so a click that arrives after the star is gone does
    // nothing.
    button->onClick.AddListener([this, target] {
      if (target) OnStarBtnClicked(*target);
    });
    starList.emplace_back(button);
  }
  mRateBtnGb = gameObject().FindDeep(RATE_BUTTON_NAME);
  if (auto* button = mRateBtnGb ? mRateBtnGb->GetComponent<engine::Button>() : nullptr)
    button->onClick.AddListener([this] { OnBtnRateClick(); });
  // Has to follow the loop and the lookup above, since it works on the collected stars and the
  // rate button.
  ResetUI();
}

void RatePanelController::ShowStars(int full) {
  ThemeManager* themes = ThemeManager::Instance();
  const engine::SpritePtr empty = themes->loadImagePath(STAR_EMPTY_IMAGE);
  const engine::SpritePtr filled = themes->loadImagePath(STAR_FULL_IMAGE);
  // Fills by list position, counted from 0: a value of 3 fills positions 0 to 2 and empties the
  // rest.
  for (size_t i = 0; i < starList.size(); ++i)
    if (starList[i])
      if (auto* image = starList[i]->gameObject().GetComponent<engine::Image>())
        image->sprite = static_cast<int>(i) < full ? filled : empty;
}

void RatePanelController::OnStarBtnClicked(engine::GameObject& gb) {
  const std::string& tag = gb.tag();
  int picked = 0;
  const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), picked);
  // The whole tag must be a number from 1 to 5: "3" passes, while "3a" stops before the end, an
  // empty tag fails to parse and "6" is out of range. A refused tag returns before the earlier
  // choice is touched.
  if (error != std::errc{} || end != tag.data() + tag.size() || picked < 1 || picked > STAR_COUNT) {
    engine::Log::Warn("RatePanelController: the star " + gb.name() + " has no star number as its tag");
    return;
  }
  ShowStars(0);
  rate = picked;
  ShowStars(rate);
  SetBtnRateEnabled(true);
}

void RatePanelController::SetBtnRateEnabled(bool enable) {
  if (mRateBtnGb) ButtonLook::SetEnabled(*mRateBtnGb, enable);
}

// Leaves `rate` as it was; in this class the button switched off here comes back on only through a
// star click, which writes `rate` first.
void RatePanelController::ResetUI() {
  ShowStars(0);
  SetBtnRateEnabled(false);
}

void RatePanelController::OnBtnRateClick() {
  if (rate < STORE_RATING)
    GameTool::ShowTip(THANKS_TIP, PanelTexts::TIP_SECONDS);
  else
    engine::OpenURL(DeployConfig::Current().store_url);
  if (PlayerManager* player = PlayerManager::Instance()) {
    player->SetPlayerRate(rate);
    player->SetRateTimestamp(GameTool::GetTimestamp());
  }
  OnClose();
}

void RatePanelController::OnCloseBtnClicked() {
  if (PlayerManager* player = PlayerManager::Instance())
    player->SetRateSkipTimestamp(GameTool::GetTimestamp());
  OnClose();
  ResetUI();
}
