/*
 * Checks that debug menu actions are listed in the order added, run by label, and vanish with the
 * object that owns them.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/debug/DebugMenu.h"

namespace {

TEST(DebugMenu, ActionsLiveAsLongAsTheirOwner) {
  engine::DebugMenu::Clear();
  engine::Scene scene;
  auto& keep = scene.CreateGameObject("keep");
  auto& gone = scene.CreateGameObject("gone");
  int runs = 0;
  engine::DebugMenu::Add(keep, "Add coin", [&] { ++runs; });
  engine::DebugMenu::Add(gone, "Add ball", [&] { runs += 10; });
  EXPECT_EQ(engine::DebugMenu::Labels(), (std::vector<std::string>{"Add coin", "Add ball"}));
  engine::Destroy(gone);
  EXPECT_EQ(engine::DebugMenu::Labels(), (std::vector<std::string>{"Add coin"}));
  EXPECT_FALSE(engine::DebugMenu::Run("Add ball"));
  EXPECT_TRUE(engine::DebugMenu::Run("Add coin"));
  EXPECT_EQ(runs, 1);
  // The menu is shared static state, and the remaining action refers to a local counter that is
  // about to go.
  engine::DebugMenu::Clear();
}

}  // namespace
