/*
 * Drives the game scene's panels through UIManager and checks what their state does to the rest of
 * the scene: the UI canvas on or off, the time scale at zero or not, the tree hidden or back. The
 * helpers read the managers' live state on each call and keep none of their own. Panels are mostly
 * shown and hidden directly by name; frames are stepped where a pointer or a close control needs
 * them. The last two tests leave UIManager aside and check trigger lookup and the decorations.
 */
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "common/UIPanelName.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/AdapterController.h"
#include "ui/CanvasManager.h"
#include "ui/FramedPanelController.h"
#include "ui/ScreenControllers.h"
#include "ui/UIManager.h"

namespace {
using N = UIPanelName;

class PanelFrameworkTest : public GameSceneTest {
 protected:
  UIManager& ui() { return *UIManager::Instance(); }
  bool canvasOn() { return CanvasManager::Instance()->GetCanvas(CanvasManager::UI_CANVAS)->activeSelf(); }
  // The name must be registered: GetUIPanel gives nullptr for an unknown one, and the result is
  // dereferenced here.
  bool shown(const char* name) { return ui().GetUIPanel(name)->gameObject().activeSelf(); }
  bool paused() const { return engine::Time::timeScale == 0; }
};

TEST_F(PanelFrameworkTest, EveryPanelIsRegisteredAndHiddenAtStart) {
  // Equal counts rule out extra panels, and the loop then reaches each listed name, so the two
  // together pin the exact set.
  EXPECT_EQ(ui().uiPanels.size(), N::ALL.size());
  for (const char* name : N::ALL) EXPECT_FALSE(shown(name)) << name;
  EXPECT_FALSE(canvasOn());
  EXPECT_FALSE(CanvasManager::Instance()->GetCanvas(CanvasManager::TIP_CANVAS)->activeSelf());
  // Init again (as the start controller does) finds nothing new.
  ui().Init();
  EXPECT_EQ(ui().uiPanels.size(), N::ALL.size());
}

TEST_F(PanelFrameworkTest, UiCanvasIsOnExactlyWhileAPanelIsShown) {
  // The rate panel turns the canvas on without pausing, so the two effects are separate.
  ui().ShowUI(N::UI_PANEL_RATE);
  EXPECT_TRUE(canvasOn());
  EXPECT_FALSE(paused());
  // A second panel comes and goes while the first stays open. Hiding it must not switch the canvas
  // off under the rate panel.
  ui().ShowUI(N::UI_PANEL_AD_TIP);
  ui().HideUI(N::UI_PANEL_AD_TIP);
  EXPECT_TRUE(canvasOn());
  ui().HideUI(N::UI_PANEL_RATE);
  EXPECT_FALSE(canvasOn());
}

TEST_F(PanelFrameworkTest, MenuSpinAndFruitsPauseAsTheirRulesSay) {
  ui().ShowUI(N::UI_PANEL_MENU);
  EXPECT_TRUE(paused());
  // Closing the fruits must not resume the game here, because the menu that still lies below holds
  // the pause.
  ui().ShowUI(N::UI_PANEL_FRUITS);  // from the menu
  ui().HideUI(N::UI_PANEL_FRUITS);
  EXPECT_TRUE(paused());
  ui().HideUI(N::UI_PANEL_MENU);
  EXPECT_FALSE(paused());

  ui().ShowUI(N::UI_PANEL_FRUITS);  // directly, from the HUD
  EXPECT_TRUE(paused());
  ui().HideUI(N::UI_PANEL_FRUITS);
  EXPECT_FALSE(paused());

  engine::GameObject* tree = AdapterController::Instance()->bottom_tree.get();
  ASSERT_NE(tree, nullptr);
  ui().ShowUI(N::UI_PANEL_SPIN);
  EXPECT_TRUE(paused());
  EXPECT_FALSE(tree->activeSelf());
  ui().HideUI(N::UI_PANEL_SPIN);
  EXPECT_FALSE(paused());
  EXPECT_TRUE(tree->activeSelf());
}

TEST_F(PanelFrameworkTest, UnregisteredNamesChangeNothing) {
  // An unknown name must not turn the canvas on with no panel to show on it.
  EXPECT_EQ(ui().ShowUI("panel_nowhere"), nullptr);
  ui().HideUI("panel_nowhere");
  EXPECT_FALSE(canvasOn());
  EXPECT_EQ(ui().GetUIPanel("panel_nowhere"), nullptr);
}

TEST_F(PanelFrameworkTest, CloseControlHidesItsPanelAndATriggerWithoutListenersDoesNothing) {
  ui().ShowUI(N::UI_PANEL_SETTINGS);
  StepFrames(1);  // the panel's first frame wires its close control
  // The cast gives null for a panel that is not framed, so the assertion has to come before
  // controlName() is used.
  auto* panel = dynamic_cast<FramedPanelController*>(ui().GetUIPanel(N::UI_PANEL_SETTINGS));
  ASSERT_NE(panel, nullptr);
  UIEventTrigger* close = panel->GetTrigger(panel->controlName());
  ASSERT_NE(close, nullptr);
  // Press and release over the close control, through the event system.
  engine::Vec3 corners[4];
  close->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
  // Corners 0 and 2 are diagonal, so their mean is the centre. World (0, 0) is the middle of a
  // 1080 by 1920 screen at one pixel a unit, hence +540 and +960: a control at world (0, 800) is
  // clicked at (540, 1760).
  const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2 + 540, (corners[0].y + corners[2].y) / 2 + 960};
  Click(centre);
  EXPECT_FALSE(shown(N::UI_PANEL_SETTINGS));
  EXPECT_FALSE(canvasOn());

  // No expectation follows: the two calls pass by returning.
  UIEventTrigger bare;
  engine::PointerEventData e;
  bare.OnPointerClick(e);
  bare.OnDrag(e);
}

TEST_F(PanelFrameworkTest, AnOpenPanelCoversTheBoardForTouches) {
  auto* events = engine::EventSystem::current();
  ASSERT_NE(events, nullptr);
  // The pointer stays at this spot for the whole test, so the open panel is the one thing that
  // differs between the two checks.
  engine::Input::FeedPointerMove({540, 300});
  StepFrames(1);
  EXPECT_FALSE(events->IsPointerOverGameObject());
  ui().ShowUI(N::UI_PANEL_SHOP);
  StepFrames(1);
  EXPECT_TRUE(events->IsPointerOverGameObject());
}

TEST_F(PanelFrameworkTest, FindRegistersTriggersInPreOrderFirstWins) {
  auto& root = scene().CreateGameObject("panel_probe");
  auto& panel = root.AddComponent<BaseUIPanel>();
  // "a" is created before the second "btn", so pre-order visits a, a/btn, then the direct btn. A
  // breadth-first walk would meet the direct child first and fail the test.
  auto& a = scene().CreateGameObject("a", &root);
  auto& first = scene().CreateGameObject("btn", &a).AddComponent<UIEventTrigger>();
  scene().CreateGameObject("btn", &root).AddComponent<UIEventTrigger>();
  panel.Find(root);
  EXPECT_EQ(panel.GetTrigger("btn"), &first);
  EXPECT_EQ(panel.GetTrigger("none"), nullptr);
}

TEST_F(PanelFrameworkTest, DecorationsMoveForwardAndBack) {
  AdapterController& adapter = *AdapterController::Instance();
  auto* sky = adapter.top_sky->GetComponent<engine::SpriteRenderer>();
  auto* tree = adapter.bottom_tree->GetComponent<engine::SpriteRenderer>();
  // The ground below the tree follows its picture and place.
  auto* ground =
      adapter.bottom_tree->Find(AdapterController::GROUND_NAME)->GetComponent<engine::SpriteRenderer>();
  // No frame is stepped in this test, so sky, tree and ground must all have changed by the time
  // the call returns.
  adapter.BringMiddleToFront();
  EXPECT_EQ(sky->sortingOrder, 25);
  EXPECT_EQ(tree->sortingOrder, 45);
  EXPECT_EQ(tree->sprite->name, "tree_front");
  EXPECT_EQ(ground->sortingOrder, 45);
  EXPECT_EQ(ground->sprite->name, "ground_front");
  adapter.BringMiddleToBack();
  EXPECT_EQ(sky->sortingOrder, 0);
  EXPECT_EQ(tree->sortingOrder, 16);
  EXPECT_EQ(tree->sprite->name, "tree_back");
  EXPECT_EQ(ground->sprite->name, "ground_back");
  adapter.Hide(7);  // outside 0..2: nothing
  EXPECT_TRUE(adapter.bottom_tree->activeSelf());
  adapter.Hide(AdapterUITypeChain);
  EXPECT_FALSE(adapter.top_chain->activeSelf());
}

}  // namespace
