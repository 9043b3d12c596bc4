/*
 * Runs real balls through the pots and checks what each hit does: a bottom pot fires its slot's
 * skill and removes the ball, while the moving pot starts the slots and lets the ball fall on. The
 * usual course is to put a known coin skill in a slot, drop a ball above that pot and step until
 * the reference to it turns empty, then compare balance, light, sound and label. A hit redraws the
 * slot, so the next payment can be read only after it.
 */
#include "PotFixture.h"
#include "board/BallController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "pots/PotColliderController.h"
#include "pots/PotRewardController.h"
#include "slots/SlotsController.h"

namespace {

TEST_F(PotTest, MovingPotTravelsToItsMarkerSnapsOnAndTurnsBack) {
  StartEmptyBoard();
  auto& mover = *MovePot().GetComponent<MovePotController>();
  EXPECT_FLOAT_EQ(mover.mSpeed, 300);
  EXPECT_FALSE(mover.mReverse);
  const engine::Vec3 start = mover.mStartPosition, end = mover.mEndPosition;
  ASSERT_GT(end.x - start.x, 0);
  // 7 units a step: the last step toward the marker is shorter and lands on it exactly.
  board().SetMovePotSpeed(350);
  // Set explicitly because the pot may have moved since the board started, and the step count
  // below assumes a start exactly on the marker.
  MovePot().transform().SetLocalPosition(start);
  const int steps = static_cast<int>((end.x - start.x) / 7);  // 800 / 7: 114 steps, 2 units short
  StepPhysics(steps);
  EXPECT_FALSE(mover.mReverse);
  // A tolerance is needed because 114 additions of 7 gather rounding error; the next checks can be
  // exact because the pot snaps onto the marker.
  EXPECT_NEAR(MovePot().transform().localPosition().x, end.x - 2, 1e-3);
  StepPhysics(1);
  EXPECT_EQ(MovePot().transform().localPosition().x, end.x);
  EXPECT_EQ(MovePot().transform().localPosition().y, end.y);
  EXPECT_TRUE(mover.mReverse);
  // The way back takes the same 115 steps: 114 full ones and a last one of 2 units.
  StepPhysics(steps + 1);
  EXPECT_EQ(MovePot().transform().localPosition().x, start.x);
  EXPECT_FALSE(mover.mReverse);
}

TEST_F(PotTest, BallInABottomPotFiresItsSkillIsRemovedAndTheLabelShowsTheNextSkill) {
  StartEmptyBoard();
  GiveCoinSkill(2, 0.75f);
  const float coins = pm().GetPlayerCoin();
  // The bottom pots stand at x -378, -126, 126 and 378, so this ball falls straight into pot 2.
  engine::Ref<engine::GameObject> ball(board().CreateBall({-126, 0}));
  engine::GameObject& pot = BottomPot(2);
  // The reference turns false when the ball is destroyed; a result of 4 or more means that no pot
  // caught it in time.
  const double t = StepUntil([&] { return !ball; }, 4);
  ASSERT_LT(t, 4);
  EXPECT_FLOAT_EQ(pm().GetPlayerCoin(), coins + 0.75f);
  EXPECT_TRUE(LightOn(pot));
  EXPECT_TRUE(PotVisual(pot).GetComponent<engine::AudioSource>()->isPlaying());
  const Skill& next = skills().GetPotSkillWithIndex(2);
  // GiveCoinSkill uses id 900, so any other id proves that the slot was drawn again.
  EXPECT_NE(next.id, 900);
  auto* label = pot.Find("Reward")->Find(PotRewardController::TEXT_NAME)->GetComponent<engine::Text>();
  EXPECT_EQ(label->text, PotRewardController::AmountText(next.rewardAmount));
}

TEST_F(PotTest, TwoBallsInOnePotBothFireAndTheLightGoesOffAfterTheFirst) {
  StartEmptyBoard();
  GiveCoinSkill(3, 0.25f);
  engine::GameObject& pot = BottomPot(3);
  engine::Ref<engine::GameObject> first(board().CreateBall({126, 0}));
  AdvanceSeconds(0.3);
  engine::Ref<engine::GameObject> second(board().CreateBall({126, 0}));
  // Read while both balls are still falling, before either has paid.
  const float before = pm().GetPlayerCoin();
  StepUntil([&] { return !first; }, 4);
  EXPECT_FLOAT_EQ(pm().GetPlayerCoin(), before + 0.25f);
  const float secondPays = skills().GetPotSkillWithIndex(3).rewardAmount;  // drawn after the first
  const float afterFirst = pm().GetPlayerCoin();
  const double gap = StepUntil([&] { return !second; }, 1);
  EXPECT_NEAR(gap, 0.3, 0.05);
  // The redrawn skill must pay coins for this sum to hold, which a low balance ensures because the
  // draw then keeps only coin rows.
  EXPECT_FLOAT_EQ(pm().GetPlayerCoin(), afterFirst + secondPays);
  // Brings the time to 0.55 seconds after the first hit. The second hit, at about 0.3, does not
  // extend the light: at 0.65 it is off, where a restarted timer would hold it until 0.9.
  AdvanceSeconds(0.6 - gap - 0.05);
  EXPECT_TRUE(LightOn(pot));
  AdvanceSeconds(0.1);
  EXPECT_FALSE(LightOn(pot));  // 0.6 s after the first hit
  AdvanceSeconds(0.5);
  EXPECT_FALSE(LightOn(pot));
}

TEST_F(PotTest, APotPaysOnlyForABallAndOnlyOncePerBall) {
  StartEmptyBoard();
  // Both pots pay the same coin, so the expected total does not depend on which one catches the
  // ball.
  GiveCoinSkill(1, 1);
  GiveCoinSkill(2, 1);
  const float coins = pm().GetPlayerCoin();
  // A body that is not a ball.
  auto& stone = scene().CreateGameObject("Stone", &board().gameObject());
  // Falls into pot 1, whose skill would pay if the pot did not check what had entered.
  stone.transform().SetLocalPosition({-378, 400, 0});
  stone.AddComponent<engine::CircleCollider2D>().SetRadius(22);
  stone.AddComponent<engine::Rigidbody2D>();
  // A ball with two colliders, falling on the line between pots 1 and 2 (both zones at once).
  engine::Ref<engine::GameObject> ball(board().CreateBall({-252, 0}));
  // Two colliders and two zones allow up to four contacts from this one ball, yet only one may
  // pay.
  ball->AddComponent<engine::CircleCollider2D>().SetRadius(20);
  StepUntil([&] { return !ball; }, 4);
  // Leaves time for the stone to reach its pot and for any late contact to pay.
  AdvanceSeconds(2);
  EXPECT_FLOAT_EQ(pm().GetPlayerCoin(), coins + 1);
  EXPECT_TRUE(stone.IsAlive());
  EXPECT_FALSE(stone.destroyed());
}

class MovingPotTest : public PotTest {
 protected:
  SlotsController& Slots() {
    return *board().gameObject().FindDeep(Canvas::SLOTS_OBJECT_NAME)->GetComponent<SlotsController>();
  }
  // Drops a ball straight through the standing moving pot; true once it is below the pot.
  bool DropThroughMovingPot(engine::Ref<engine::GameObject>& ball) {
    // The pot is stopped before its position is read, so it cannot move away from under the ball.
    board().SetMovePotSpeed(0);
    const engine::Vec3 at = MovePot().transform().localPosition();
    ball = board().CreateBall({at.x, 0});
    // Ends when the ball is 60 units below the pot, or early if it was removed, in which case the
    // result is false.
    StepUntil([&] { return !ball || ball->transform().localPosition().y < at.y - 60; }, 4);
    return static_cast<bool>(ball);
  }
  // Picks the words by sprite name, because other effects can share the animation layer.
  std::vector<engine::GameObject*> SlotsWords() {
    std::vector<engine::GameObject*> words;
    for (auto* g : board().gameObject().Find(Canvas::ANIMATION_PARENT_NAME)->children())
      if (auto* r = g->GetComponent<engine::SpriteRenderer>();
          r && r->sprite && r->sprite->name == "word_slots_start")
        words.push_back(g);
    return words;
  }
};

TEST_F(MovingPotTest, BallThroughTheMovingPotStartsTheIdleSlotsAndKeepsFalling) {
  StartEmptyBoard();
  AdvanceSeconds(0.5);  // the reels are in place
  ASSERT_FALSE(Slots().GetStartState());
  engine::Ref<engine::GameObject> ball;
  ASSERT_TRUE(DropThroughMovingPot(ball));  // not removed
  // Either state is accepted, as the fall past the pot takes time and the slots may have moved on
  // from the start state.
  EXPECT_TRUE(Slots().GetStartState() || Slots().IsMoving());
  EXPECT_TRUE(LightOn(MovePot()));
  EXPECT_TRUE(PotVisual(MovePot()).GetComponent<engine::AudioSource>()->isPlaying());
  ASSERT_EQ(SlotsWords().size(), 1u);
  const engine::Vec3 pot = MovePot().transform().localPosition();
  EXPECT_EQ(SlotsWords()[0]->transform().localPosition().xy(),
            (engine::Vec2{pot.x, pot.y + PotColliderController::SLOTS_WORD_RISE}));
  StepUntil([&] { return !ball; }, 3);
  EXPECT_FALSE(ball);  // a bottom pot caught it
}

TEST_F(MovingPotTest, BallThroughTheMovingPotWhileTheSlotsSpinDoesNothing) {
  StartEmptyBoard();
  AdvanceSeconds(0.5);
  // The slots must already be spinning when the ball arrives, or the hit would start them.
  ASSERT_TRUE(board().StartSlots(false));
  engine::Ref<engine::GameObject> ball;
  ASSERT_TRUE(DropThroughMovingPot(ball));
  EXPECT_FALSE(LightOn(MovePot()));
  EXPECT_FALSE(PotVisual(MovePot()).GetComponent<engine::AudioSource>()->isPlaying());
  EXPECT_TRUE(SlotsWords().empty());
  EXPECT_EQ(Slots().Times(), 0);  // nothing queued
}

TEST_F(PotTest, RewardSoundDoesNotRestartWhilePlaying) {
  StartEmptyBoard();
  auto* pot = PotVisual(BottomPot(1)).GetComponent<BottomPotController>();
  auto* sound = PotVisual(BottomPot(1)).GetComponent<engine::AudioSource>();
  pot->PlayRewardEffect();
  // Lets the playback position rise above zero; a restart would set it back below the saved value.
  AdvanceSeconds(0.1);
  const float playedFor = sound->time();
  pot->PlayRewardEffect();
  EXPECT_GE(sound->time(), playedFor);
}
}  // namespace
