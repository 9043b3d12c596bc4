/*
 * Follows a prize image under the board's animation parent from its start position, across to the
 * HUD counter, to its removal.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/GameCanvasController.h"

namespace {

class SlotsAndPotServices : public BoardTest {
 protected:
  engine::GameObject* AnimationChild(const char* name) {
    return board().gameObject().Find(GameCanvasController::ANIMATION_PARENT_NAME)->Find(name);
  }
};

TEST_F(SlotsAndPotServices, PrizeImageFliesToItsCounterThenGoes) {
  StartBoard();
  board().PlaySlotsRewardAnimation("", {0, 0, 0});
  StepFrames(1);
  EXPECT_EQ(AnimationChild(GameCanvasController::SLOTS_REWARD_NAME), nullptr);

  const engine::Vec3 to = board().GetHudBallPos();
  board().PlaySlotsRewardAnimation("slots/symbol_8", to);
  engine::GameObject* icon = AnimationChild(GameCanvasController::SLOTS_REWARD_NAME);
  ASSERT_NE(icon, nullptr);
  engine::Ref<engine::GameObject> ref(icon);
  EXPECT_EQ(icon->transform().localPosition(), (engine::Vec3{0, 753, 0}));
  AdvanceSeconds(0.7);
  ASSERT_TRUE(ref);
  // The icon starts at x 0 and may miss by half the target plus 1: for a target of 400, x must be
  // 199 or more by 0.7 s.
  EXPECT_NEAR(icon->transform().localPosition().x, to.x, std::abs(to.x) * 0.5f + 1);
  AdvanceSeconds(0.2);
  EXPECT_FALSE(ref);
}

}  // namespace
