#include "scene/CanvasScene.h"

#include "common/ThemeManager.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/UiBuilders.h"
#include "ui/AdapterController.h"
#include "ui/BackKeyController.h"
#include "ui/CanvasManager.h"
#include "ui/ScreenControllers.h"
#include "ui/TipController.h"

namespace scene {
namespace {
constexpr float kMatchWidth = 0, kMatchHeight = 1;

engine::GameObject& Decoration(engine::Scene& s, engine::GameObject* parent, const char* name,
                               const char* image, engine::Vec3 position, int order) {
  engine::GameObject& go = s.CreateGameObject(name, parent);
  go.transform().SetLocalPosition(position);
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = ThemeManager::Instance()->loadImagePath(image);
  renderer.sortingOrder = order;
  return go;
}

void BuildToast(engine::GameObject& tipCanvas) {
  tipCanvas.AddComponent<TipController>();
  auto& plate = MakeImage(tipCanvas, "TipBg", "common/tip_bg", {0, 420});
  plate.raycastTarget = false;
  MakeText(plate.gameObject(), TipController::LABEL_NAME, "", 40, {680, 90}, {0, 4});
}
}  // namespace

GameCanvases BuildCanvases(engine::Scene& s) {
  s.CreateGameObject("CanvasManager").AddComponent<CanvasManager>();
  s.CreateGameObject("BackKey").AddComponent<BackKeyController>();
  GameCanvases c{};
  c.board = &MakeCanvas(s, CanvasManager::GAME_CANVAS, 20, kMatchHeight).gameObject();
  c.menu = &MakeCanvas(s, CanvasManager::MENU_CANVAS, 22, kMatchHeight).gameObject();
  c.menu->AddComponent<MenuCanvasController>();
  c.ui = &MakeCanvas(s, CanvasManager::UI_CANVAS, 50, kMatchHeight).gameObject();
  c.ui->AddComponent<UICanvasController>();
  // Behind every panel: a dim layer that also keeps touches off the board.
  auto& dim = MakeColorRect(*c.ui, "Dim", engine::Color{0.05f, 0.08f, 0.2f, 0.55f}, {4000, 4000});
  dim.gameObject().GetComponent<engine::RectTransform>()->SetStretched({2000, 2000});
  c.tip = &MakeCanvas(s, CanvasManager::TIP_CANVAS, 60, kMatchHeight).gameObject();
  BuildToast(*c.tip);
  c.ad = &MakeCanvas(s, CanvasManager::AD_CANVAS, 70, kMatchHeight).gameObject();
  return c;
}

void BuildDecorations(engine::Scene& s) {
  Decoration(s, nullptr, "bg_sky", "bg_sky", {0, 0, 0}, -10);
  engine::GameObject& adapter = s.CreateGameObject("Adapter");
  adapter.AddComponent<AdapterController>();
  Decoration(s, &adapter, AdapterController::SKY_NAME, "top_sky", {0, 960 - 150, 0},
             AdapterController::SKY_ORDER_BACK);
  Decoration(s, &adapter, AdapterController::CHAIN_NAME, "top_chain", {0, 960 - 300, 0}, 1);
  Decoration(s, &adapter, AdapterController::TREE_NAME, "tree_back", {0, -960 + 200, 0},
             AdapterController::TREE_ORDER_BACK);
}

}  // namespace scene
