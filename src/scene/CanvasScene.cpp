/*
 * Creates the canvases with their fixed draw orders and the sprite decorations that hang under the
 * screen adapter. BuildCanvases hands back pointers to the canvases so that other builders can
 * fill them. Decoration images are loaded through ThemeManager::Instance(), so the theme manager
 * must exist before BuildDecorations is called.
 */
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
engine::GameObject& Decoration(engine::Scene& s, engine::GameObject* parent, const char* name,
                               const char* image, engine::Vec3 position, int order) {
  engine::GameObject& go = s.CreateGameObject(name, parent);
  go.transform().SetLocalPosition(position);
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = ThemeManager::Instance()->loadImagePath(image);
  renderer.sortingOrder = order;
  return go;
}

// The label is a child of the plate, so it moves with it. The plate ignores touches, so it does
// not block what lies beneath the toast.
void BuildToast(engine::GameObject& tipCanvas) {
  tipCanvas.AddComponent<TipController>();
  auto& plate = MakeImage(tipCanvas, "TipBg", "common/tip_bg", {0, 420});
  plate.raycastTarget = false;
  MakeText(plate.gameObject(), TipController::LABEL_NAME, "", 40, {680, 90}, {0, 4});
}
}  // namespace

// The gaps between the orders leave room for sprites: board effects at 21 fall between board and
// menu, and floating words at 24 come above the menu.
GameCanvases BuildCanvases(engine::Scene& s) {
  s.CreateGameObject("CanvasManager").AddComponent<CanvasManager>();
  s.CreateGameObject("BackKey").AddComponent<BackKeyController>();
  GameCanvases c{};
  c.board = &MakeCanvas(s, CanvasManager::GAME_CANVAS, 20).gameObject();
  c.menu = &MakeCanvas(s, CanvasManager::MENU_CANVAS, 22).gameObject();
  c.menu->AddComponent<MenuCanvasController>();
  c.ui = &MakeCanvas(s, CanvasManager::UI_CANVAS, 50).gameObject();
  c.ui->AddComponent<UICanvasController>();
  // Behind every panel: a dim layer that also keeps touches off the board.
  auto& dim = MakeColorRect(*c.ui, "Dim", kCanvasDim, {4000, 4000});
  // Overrides the fixed 4000-unit size given above with a stretched rect, so the layer follows its
  // canvas.
  dim.gameObject().GetComponent<engine::RectTransform>()->SetStretched({2000, 2000});
  c.tip = &MakeCanvas(s, CanvasManager::TIP_CANVAS, 60).gameObject();
  BuildToast(*c.tip);
  c.ad = &MakeCanvas(s, CanvasManager::AD_CANVAS, 70).gameObject();
  return c;
}

void BuildDecorations(engine::Scene& s) {
  engine::GameObject& adapter = s.CreateGameObject("Adapter");
  adapter.AddComponent<AdapterController>();
  using A = AdapterController;
  Decoration(s, &adapter, A::BACKGROUND_NAME, "bg_sky", {0, 0, 0}, -10);
  Decoration(s, &adapter, A::SKY_NAME, "top_sky", {0, A::SKY_Y, 0}, A::SKY_ORDER_BACK);
  // 960 is half the reference screen height, so the chain's centre is 300 units below the top
  // edge, at y = 660.
  Decoration(s, &adapter, A::CHAIN_NAME, "top_chain", {0, 960 - 300, 0}, 1);
  engine::GameObject& tree =
      Decoration(s, &adapter, A::TREE_NAME, A::TREE_BACK_IMAGE, {0, A::TREE_Y, 0}, A::TREE_ORDER_BACK);
  // Parented to the tree, not the adapter, so it follows when the tree moves. Half the tree's
  // height below the tree's centre puts it at the tree's foot.
  Decoration(s, &tree, A::GROUND_NAME, A::GROUND_BACK_IMAGE, {0, -A::TREE_HALF_HEIGHT, 0},
             A::TREE_ORDER_BACK);
}

}  // namespace scene
