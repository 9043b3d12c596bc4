#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/GameCanvasController.h"
#include "pots/MovePotController.h"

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
  EXPECT_NEAR(icon->transform().localPosition().x, to.x, std::abs(to.x) * 0.5f + 1);
  AdvanceSeconds(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(SlotsAndPotServices, MovingPotTravelsToItsMarkerAndBackAtTheSetSpeed) {
  StartBoard();
  board().SetMovePotSpeed(999);  // no moving pot yet: nothing happens
  auto& pot = scene().CreateGameObject(GameCanvasController::MOVE_POT_NAME, &board().gameObject());
  pot.transform().SetLocalPosition({-300, 100, 0});
  auto& marker = scene().CreateGameObject("MovePotEnd", &board().gameObject());
  marker.transform().SetLocalPosition({300, 100, 0});
  auto& mover = pot.AddComponent<MovePotController>();
  mover.speed = 300;
  mover.mMovePosition = &marker;
  StepFrames(1);
  EXPECT_FLOAT_EQ(mover.mSpeed, 300);

  board().SetMovePotSpeed(600);
  EXPECT_FLOAT_EQ(mover.mSpeed, 600);
  StepPhysics(50);  // 600 units at 12 per step: exactly at the marker, turning back
  EXPECT_FLOAT_EQ(pot.transform().localPosition().x, 300);
  EXPECT_TRUE(mover.mReverse);
  StepPhysics(25);
  EXPECT_FLOAT_EQ(pot.transform().localPosition().x, 0);
  StepPhysics(25);
  EXPECT_FLOAT_EQ(pot.transform().localPosition().x, -300);
  EXPECT_FALSE(mover.mReverse);
}

}  // namespace
