/*
 * Opens the reward list from the slot machine's own button and compares each row with
 * SLOTS_PRIZES: its text and its three pictures. Fruit rows depend on the machine's
 * curPickedFruits, so the test sets that field directly, opens the list, closes it and opens it
 * again with another offer.
 */
#include <gtest/gtest.h>

#include <string>

#include "PanelTestSupport.h"
#include "board/GameCanvasController.h"
#include "common/UIPanelName.h"
#include "engine/ui/Image.h"
#include "slots/RewardListTipController.h"
#include "slots/SlotsController.h"
#include "slots/SlotsPrizes.h"
#include "ui/FramedPanelController.h"

namespace {
using N = UIPanelName;
using L = RewardListTipController;

class RewardListPanelTest : public PanelTest {
 protected:
  // The machine lives on the game canvas, not in the panel, and both must exist because neither
  // lookup is checked.
  engine::GameObject& Machine() {
    engine::GameObject* board = CanvasManager::Instance()->GetCanvas(CanvasManager::GAME_CANVAS);
    return *board->FindDeep(GameCanvasController::SLOTS_OBJECT_NAME);
  }
  engine::GameObject& Row(int symbol) {
    return Child(N::UI_PANEL_REWARD_LIST, L::ROW_PREFIX + std::to_string(symbol));
  }
  std::string Picture(int symbol, int reel) {
    return Row(symbol)
        .Find(L::SYMBOL_NAME + std::to_string(reel))
        ->GetComponent<engine::Image>()
        ->sprite->name;
  }
};

TEST_F(RewardListPanelTest, TheMachinesButtonOpensAListOfEveryPrizeWithTheFruitsOfferedNow) {
  SlotsController& machine = *Machine().GetComponent<SlotsController>();
  machine.curPickedFruits = {105, 207, 302};
  ClickOn(*Machine().Find(SlotsController::REWARD_LIST_BUTTON_NAME));
  ASSERT_TRUE(Shown(N::UI_PANEL_REWARD_LIST));
  for (const SlotsPrize& prize : SLOTS_PRIZES) {
    SCOPED_TRACE(prize.symbol);
    EXPECT_EQ(Row(prize.symbol).Find(L::TEXT_NAME)->GetComponent<engine::Text>()->text, prize.text);
    // Level 0 means the symbol is no fruit and keeps its own picture. Fruit levels start at 1 and
    // the array at 0: symbol 11 has level 3, so it takes entry 2, here fruit_302.
    const int level = SlotsSymbols::FruitLevel(prize.symbol);
    const std::string expected = level ? "fruit_" + std::to_string(machine.curPickedFruits[level - 1])
                                       : "symbol_" + std::to_string(prize.symbol);
    for (int reel = 1; reel <= 3; ++reel) EXPECT_EQ(Picture(prize.symbol, reel), expected);
  }
  StepFrames(1);
  ClickOn(Child(N::UI_PANEL_REWARD_LIST, FramedPanelController::CLOSE_NAME));
  EXPECT_FALSE(Shown(N::UI_PANEL_REWARD_LIST));

  // A new offer shows the next time the list opens.
  machine.curPickedFruits = {112, 201, 304};
  Open(N::UI_PANEL_REWARD_LIST);
  // Symbol 3 has level 1 and so shows entry 0 of the new offer.
  EXPECT_EQ(Picture(3, 1), "fruit_112");
  EXPECT_EQ(Picture(11, 3), "fruit_304");
}

}  // namespace
