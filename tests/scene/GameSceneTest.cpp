/*
 * Checks that the scene built by the shared fixture has its managers, controllers, canvases and
 * panels registered, and that a new player starts with 60 balls.
 */
#include <gtest/gtest.h>

#include "common/GameTool.h"
#include "common/SoundEffectManager.h"
#include "common/ThemeManager.h"
#include "common/UIPanelName.h"
#include "player/PlayerManager.h"
#include "ui/CanvasManager.h"
#include "ui/GameSceneFixture.h"
#include "ui/UIManager.h"

namespace {

class GameSceneWiring : public GameSceneTest {};

TEST_F(GameSceneWiring, EveryManagerAndCanvasIsInPlace) {
  EXPECT_NE(PlayerManager::Instance(), nullptr);
  EXPECT_NE(ThemeManager::Instance(), nullptr);
  EXPECT_NE(SoundEffectManager::Instance(), nullptr);
  EXPECT_NE(GameTool::GetGameCanvasController(), nullptr);
  EXPECT_NE(GameTool::GetGameSceneController(), nullptr);
  for (const char* name : CanvasManager::CANVAS_NAMES)
    EXPECT_NE(CanvasManager::Instance()->GetCanvas(name), nullptr) << name;
  // Just the counts are compared, so a missing panel fails here without the message saying which
  // one.
  EXPECT_EQ(UIManager::Instance()->uiPanels.size(), UIPanelName::ALL.size());
  EXPECT_EQ(PlayerManager::Instance()->GetPlayerBall(), 60);
}

}  // namespace
