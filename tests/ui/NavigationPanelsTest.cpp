#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "board/GameCanvasController.h"
#include "common/UIPanelName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "player/HudFruitsController.h"
#include "player/PlayerManager.h"
#include "services/NativeUtilManager.h"
#include "ui/ADTipPanelController.h"
#include "ui/FramedPanelController.h"
#include "ui/FruitPanelController.h"
#include "ui/MenuPanelController.h"
#include "ui/SettingsPanelController.h"
#include "ui/ShopPanelController.h"

namespace {
using N = UIPanelName;
using F = FruitPanelController;

class NavigationPanelsTest : public PanelTest {
 protected:
  // Framed panels share one name for their back control, so the panel has to be given to find the
  // right one.
  engine::GameObject& Back(const char* panel) { return Child(panel, FramedPanelController::BACK_NAME); }
  bool paused() const { return engine::Time::timeScale == 0; }
  PlayerManager& pm() { return *PlayerManager::Instance(); }
};

TEST_F(NavigationPanelsTest, TheMenuLeadsToEachPanelAndBackFromOneKeepsTheMenuOpen) {
  Open(N::UI_PANEL_MENU);
  EXPECT_FALSE(Child(N::UI_PANEL_MENU, MenuPanelController::HIDDEN_CHILD_NAME).activeSelf());
  const std::pair<const char*, const char*> entries[] = {
      {MenuPanelController::SHOP_BUTTON_NAME, N::UI_PANEL_SHOP},
      {MenuPanelController::FRUIT_BUTTON_NAME, N::UI_PANEL_FRUITS},
      {MenuPanelController::SETTINGS_BUTTON_NAME, N::UI_PANEL_SETTINGS},
  };
  // Each panel opens on top of the menu. Closing it must not resume the game, because the menu
  // below is still open; only closing the menu itself does.
  for (const auto& [button, panel] : entries) {
    SCOPED_TRACE(panel);
    ClickOn(Child(N::UI_PANEL_MENU, button));
    ASSERT_TRUE(Shown(panel));
    ClickOn(Back(panel));
    EXPECT_FALSE(Shown(panel));
    EXPECT_TRUE(Shown(N::UI_PANEL_MENU));
    EXPECT_TRUE(paused());
  }
  ClickOn(Back(N::UI_PANEL_MENU));
  EXPECT_FALSE(Shown(N::UI_PANEL_MENU));
  EXPECT_FALSE(paused());
}

TEST_F(NavigationPanelsTest, ContactTermsAndPrivacyOpenTheDeploymentsLinks) {
  Open(N::UI_PANEL_MENU);
  ClickOn(Child(N::UI_PANEL_MENU, MenuPanelController::CONTACT_BUTTON_NAME));
  ClickOn(Child(N::UI_PANEL_MENU, MenuPanelController::SETTINGS_BUTTON_NAME));
  StepFrames(1);
  ClickOn(Child(N::UI_PANEL_SETTINGS, SettingsPanelController::TERMS_BUTTON_NAME));
  ClickOn(Child(N::UI_PANEL_SETTINGS, SettingsPanelController::PRIVACY_BUTTON_NAME));
  // The leading 1 is the argument count: a link must reach the opener as a single argument. Terms
  // and privacy lead to the same address in this deployment, hence two equal records. Records come
  // back sorted, so the contact link stands last although it was tapped first.
  const std::string terms = std::string("1|") + kTerms;
  // '+' may stand in a mail address; the empty subject is part of the contact link.
  EXPECT_EQ(opener.RecordsSoFar(),
            (std::vector<std::string>{terms, terms, "1|mailto:help+brickfall@example.org?subject="}));
}

TEST(NativeUtilManagerTest, TheContactLinkEncodesWhatMayNotStandInAMailLink) {
  DeployConfig config;
  config.contact_address = "o'neil&co%@example.org";
  DeployConfig::SetCurrent(config);
  // An ampersand would start another field of the mail link and a percent sign an escape, so they
  // become %26 and %25. The apostrophe and the @ may stand as they are.
  EXPECT_EQ(NativeUtilManager::ContactLink(), "mailto:o'neil%26co%25@example.org?subject=");
  // The configuration is shared by the whole process; the packaged one is put back for the tests
  // that run after this.
  DeployConfig::SetCurrent(DeployConfig::LoadPackaged().config);
}

TEST_F(NavigationPanelsTest, ShopButtonsAnswerWithTheirToasts) {
  Open(N::UI_PANEL_SHOP);
  EXPECT_FALSE(Child(N::UI_PANEL_SHOP, ShopPanelController::HIDDEN_GROUP_NAME).activeSelf());
  engine::GameObject& first = Child(N::UI_PANEL_SHOP, ShopPanelController::BUTTON_NAMES[0]);
  EXPECT_FALSE(first.GetComponent<engine::Button>()->interactable);
  EXPECT_FLOAT_EQ(first.GetComponent<engine::Image>()->color.a, 0.4f);
  // By button index. The first button is not interactable, so a click on it must give no toast at
  // all; the player has no coins for the last two.
  const std::string toasts[4] = {"", ShopPanelController::RESTORE_TIP,
                                 ADTipPanelController::NOT_ENOUGH_COINS_TIP,
                                 ADTipPanelController::NOT_ENOUGH_COINS_TIP};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ClickOn(Child(N::UI_PANEL_SHOP, ShopPanelController::BUTTON_NAMES[i]));
    EXPECT_EQ(Toast(), toasts[i]);
    EXPECT_TRUE(Shown(N::UI_PANEL_SHOP));
    // Removes the toast before the next click, so that each round reads its own.
    ClearToast();
  }
}

// Adds access to the fruit panel's cells by fruit id. Cell and count lookups go by name, so an id
// without a cell cannot be looked up.
class FruitPanelTest : public NavigationPanelsTest {
 protected:
  engine::GameObject& Cell(int id) { return Child(N::UI_PANEL_FRUITS, F::CELL_PREFIX + std::to_string(id)); }
  engine::Color CellColor(int id) { return Cell(id).GetComponent<engine::Image>()->color; }
  engine::Text& Count(int id) { return *Cell(id).Find(F::COUNT_LABEL_NAME)->GetComponent<engine::Text>(); }
  std::string Header() {
    return Child(N::UI_PANEL_FRUITS, F::HEADER_LABEL_NAME).GetComponent<engine::Text>()->text;
  }
  F& fruits() { return *Panel(N::UI_PANEL_FRUITS).GetComponent<F>(); }
};

TEST_F(FruitPanelTest, HeaderCellsAndRedeemFollowTheFruitsOwned) {
  // Taken before the panel is first opened, as the reference for a fruit not owned; the test needs
  // no fixed colour for it.
  const engine::Color notCollected = CellColor(101);
  Open(N::UI_PANEL_FRUITS);
  EXPECT_FALSE(Child(N::UI_PANEL_FRUITS, F::REDEEM_BUTTON_NAME).activeSelf());
  EXPECT_EQ(Header(), "Collected 0/25");
  EXPECT_EQ(CellColor(101), notCollected);
  EXPECT_EQ(Count(101).text, "0");
  ClickOn(Back(N::UI_PANEL_FRUITS));

  pm().AddPlayerFruit(101, 2);
  pm().AddPlayerFruit(304, 1);
  pm().AddPlayerFruit(113, 1);  // not a fruit id: nothing, so no cell is needed
  Open(N::UI_PANEL_FRUITS);
  // The header counts kinds, not pieces: two of 101 and one of 304 make 2 of 25. Had 113 been
  // accepted, it would read 3.
  EXPECT_EQ(Header(), "Collected 2/25");
  for (int id : {101, 304}) {
    EXPECT_EQ(CellColor(id), engine::Color::White()) << id;
    EXPECT_EQ(Count(id).color, engine::Color::Black()) << id;
  }
  EXPECT_EQ(Count(101).text, "2");
  EXPECT_EQ(Count(304).text, "1");
  EXPECT_EQ(CellColor(205), notCollected);
  // Called directly because the redeem button is hidden and cannot be clicked. 25 kinds less the 2
  // owned leave the 23 in the toast.
  fruits().OnRedeem();
  EXPECT_EQ(Toast(), "Collect 23 more kinds of fruit to redeem them");
}

TEST_F(FruitPanelTest, ThePanelRedrawsEachTimeItOpensNotWhileOpen) {
  Open(N::UI_PANEL_FRUITS);
  pm().AddPlayerFruit(205, 3);
  StepFrames(2);
  // The fruits added while the panel is open do not show until it is opened again. Then three of
  // one kind count as one in the header and as 3 in the cell.
  EXPECT_EQ(Header(), "Collected 0/25");
  ClickOn(Back(N::UI_PANEL_FRUITS));
  Open(N::UI_PANEL_FRUITS);
  EXPECT_EQ(Header(), "Collected 1/25");
  EXPECT_EQ(Count(205).text, "3");
}

TEST_F(FruitPanelTest, OpenedFromTheHudItPausesAndItsBackControlResumes) {
  engine::GameObject& board = *CanvasManager::Instance()->GetCanvas(CanvasManager::GAME_CANVAS);
  ClickOn(*board.Find(GameCanvasController::HUD_FRUITS_NAME)->Find(HudFruitsController::FRUIT_BUTTON_NAME));
  ASSERT_TRUE(Shown(N::UI_PANEL_FRUITS));
  EXPECT_TRUE(paused());
  StepFrames(1);
  // No menu lies below the panel this time, so the same back control that kept the game paused
  // there resumes it here.
  ClickOn(Back(N::UI_PANEL_FRUITS));
  EXPECT_FALSE(Shown(N::UI_PANEL_FRUITS));
  EXPECT_FALSE(paused());
}

}  // namespace
