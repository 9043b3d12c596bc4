/*
 * Turns a press into a ball drop: Update detects the press, lets the user interface refuse it,
 * converts the pointer from pixels to board units and hands the point to the board's StartGame.
 * While a finger is down, touch 0 supplies both position and id; otherwise the mouse does. The
 * screen size is read anew for each conversion, so nothing has to be refreshed when it changes.
 */
#include "board/GameSceneController.h"

#include <cmath>

#include "board/GameCanvasController.h"
#include "common/GameTool.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/View.h"
#include "engine/ui/EventSystem.h"
#include "ui/CanvasManager.h"

namespace {
bool UsesTouch() { return engine::Input::touchCount() > 0; }
engine::Vec2 PointerPosition() {
  return UsesTouch() ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
}
// -1 stands for the mouse, which has no finger id.
int PointerId() { return UsesTouch() ? engine::Input::GetTouch(0).fingerId : -1; }
}  // namespace

namespace {
engine::Vec2 Screen() {
  return {static_cast<float>(engine::Input::screenWidth()),
          static_cast<float>(engine::Input::screenHeight())};
}
}  // namespace

float GameSceneController::GetFitScale() { return engine::View::PixelsPerUnit(Screen()); }

engine::Vec3 GameSceneController::ScreenToBoard(engine::Vec2 p) {
  return engine::View::ScreenToWorld(p, Screen());
}

// Without a canvas manager or an event system there is nothing to refuse the press, so it counts
// as free.
bool GameSceneController::CheckGuiRaycastObjects() {
  CanvasManager* canvases = CanvasManager::Instance();
  if (!canvases) return false;
  if (engine::GameObject* ui = canvases->GetCanvas(CanvasManager::UI_CANVAS); ui && ui->activeInHierarchy())
    return true;
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return false;
  return events->PressTaken(PointerId()) || !events->RaycastAll(PointerPosition()).empty();
}

void GameSceneController::Update() {
  // The press test comes first because it is cheap: the user-interface raycast is only needed
  // when there is a press to refuse.
  const bool pressed = engine::Input::GetMouseButtonDown(0) ||
                       (UsesTouch() && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
  if (!pressed || CheckGuiRaycastObjects()) return;
  const engine::Vec3 at = ScreenToBoard(PointerPosition());
  // Only x is limited, and the edge itself counts as board: 540 drops a ball, 541 does not.
  if (std::abs(at.x) > BOARD_HALF_WIDTH) return;  // beside the board
  if (auto* board = GameTool::GetGameCanvasController()) board->StartGame(at);
}

GameSceneController* GameTool::GetGameSceneController() {
  return engine::FindComponent<GameSceneController>(GameSceneController::OBJECT_NAME);
}
