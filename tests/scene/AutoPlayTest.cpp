#include <gtest/gtest.h>

#include "common/UIPanelName.h"
#include "player/PlayerManager.h"
#include "scene/AutoPlay.h"
#include "ui/GameSceneFixture.h"
#include "ui/UIManager.h"

namespace {

class AutoPlayTest : public GameSceneTest {};

TEST_F(AutoPlayTest, DropsBallsLikeAPlayerAndClosesPanels) {
  auto& bot = scene().CreateGameObject("AutoPlay").AddComponent<scene::AutoPlay>(7);
  AdvanceSeconds(5);
  EXPECT_GE(bot.drops(), 4);
  EXPECT_EQ(PlayerManager::Instance()->GetUsedBallCount(), bot.drops());

  UIManager::Instance()->ShowUI(UIPanelName::UI_PANEL_MENU);
  const int before = bot.drops();
  AdvanceSeconds(1);
  EXPECT_EQ(bot.drops(), before);  // no drops while a panel is open
  AdvanceSeconds(1);
  EXPECT_FALSE(UIManager::Instance()->GetUIPanel(UIPanelName::UI_PANEL_MENU)->gameObject().activeSelf());
}

}  // namespace
