#include "scene/AutoPlay.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/CanvasManager.h"
#include "ui/UIManager.h"

namespace scene {

bool AutoPlay::ClosePanels() {
  CanvasManager* canvases = CanvasManager::Instance();
  engine::GameObject* ui = canvases ? canvases->GetCanvas(CanvasManager::UI_CANVAS) : nullptr;
  if (!ui || !ui->activeSelf()) {
    mPanelTime = 0;
    return false;
  }
  mPanelTime += engine::Time::unscaledDeltaTime;
  if (mPanelTime < PANEL_LOOK) return true;
  UIManager* manager = UIManager::Instance();
  for (const auto& [name, panel] : manager->uiPanels)
    if (panel && panel->gameObject().activeSelf()) manager->HideUI(name);
  mPanelTime = 0;
  return true;
}

void AutoPlay::Update() {
  const engine::Vec2 screen{static_cast<float>(engine::Input::screenWidth()),
                            static_cast<float>(engine::Input::screenHeight())};
  if (mPressed) {  // release the press of the last frame where it went down
    engine::Input::FeedPointerUp(engine::Input::mousePosition());
    mPressed = false;
  }
  if (ClosePanels()) return;
  mSinceDrop += engine::Time::unscaledDeltaTime;
  if (mSinceDrop < DROP_INTERVAL) return;
  mSinceDrop = 0;
  // Anywhere across the board, in the lower half of the screen where no button sits.
  std::uniform_real_distribution<float> x(screen.x * 0.1f, screen.x * 0.9f);
  engine::Input::FeedPointerDown({x(mRandom), screen.y * 0.3f});
  mPressed = true;
  ++mDrops;
}

}  // namespace scene
