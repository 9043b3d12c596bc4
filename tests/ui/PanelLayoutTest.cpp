// Panels as a player sees them: every text inside its box, and a panel opened over another one
// takes the clicks meant for the panel below.
#include "PanelTestSupport.h"
#include "common/UIPanelName.h"
#include "engine/ui/RectTransform.h"
#include "ui/FramedPanelController.h"
#include "ui/MenuPanelController.h"

namespace {

class PanelLayoutTest : public PanelTest {};

TEST_F(PanelLayoutTest, EveryTextOfEveryPanelFitsItsBox) {
  for (const char* name : UIPanelName::ALL) {
    engine::GameObject& panel = Open(name);
    for (engine::Text* text : panel.GetComponentsInChildren<engine::Text>()) {
      const auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
      ASSERT_NE(rect, nullptr);
      const float drawn = text->preferredWidth() * text->layoutFontSize() / text->fontSize;
      EXPECT_LE(drawn, rect->size().x + 1)
          << name << " / " << text->gameObject().name() << ": '" << text->text << "'";
    }
    ui().HideUI(name);
    StepFrames(1);
  }
}

TEST_F(PanelLayoutTest, APanelOverTheMenuKeepsTheMenusControlsFromClicks) {
  using N = UIPanelName;
  Open(N::UI_PANEL_MENU);
  ClickOn(Child(N::UI_PANEL_MENU, MenuPanelController::SETTINGS_BUTTON_NAME));
  ASSERT_TRUE(Shown(N::UI_PANEL_SETTINGS));
  // The settings frame is shorter than the menu's, so the menu's back control still shows above it.
  ClickOn(Child(N::UI_PANEL_MENU, FramedPanelController::BACK_NAME));
  EXPECT_TRUE(Shown(N::UI_PANEL_MENU));
  EXPECT_TRUE(Shown(N::UI_PANEL_SETTINGS));
  EXPECT_EQ(engine::Time::timeScale, 0);
}

}  // namespace
