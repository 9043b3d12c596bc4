/*
 * The tests start tweens on objects of a headless scene, step its clock and check values and
 * callbacks at chosen moments. Those moments lie a little before or after a tween's end, so that
 * frame steps do not decide the outcome. Easing functions and curves are evaluated directly,
 * without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/HeadlessFixture.h"

namespace {

class TweenTest : public testsupport::HeadlessTest {};

TEST_F(TweenTest, ReachesEndValuesAndCallsBack) {
  auto& g = scene().CreateGameObject("g");
  int completed = 0;
  engine::LocalMoveTo(g, {100, 200, 0}, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([&] { ++completed; });
  // Delay and length add up to 0.5 s, so the scale is still 1 at 0.25 s and both tweens are over
  // at 0.55 s.
  engine::ScaleTo(g, 2.f, 0.25f).SetDelay(0.25f);
  AdvanceSeconds(0.25);
  EXPECT_EQ(completed, 0);
  EXPECT_FLOAT_EQ(g.transform().localScale().x, 1.f);
  AdvanceSeconds(0.3);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(g.transform().localPosition(), (engine::Vec3{100, 200, 0}));
  EXPECT_FLOAT_EQ(g.transform().localScale().x, 2.f);
  AdvanceSeconds(1);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RelativeMoveAndYoyoLoops) {
  auto& g = scene().CreateGameObject("g");
  g.transform().SetLocalPosition({10, 0, 0});
  // Relative to the start at 10, the end is 15; the next tween takes the flag back and so ends at
  // 5 itself.
  engine::LocalMoveXTo(g, 5, 0.2f).SetRelative().SetEase(engine::Ease::Linear);
  AdvanceSeconds(0.3);
  EXPECT_FLOAT_EQ(g.transform().localPosition().x, 15);
  engine::LocalMoveXTo(g, 5, 0.2f).SetRelative().SetRelative(false).SetEase(engine::Ease::Linear);
  AdvanceSeconds(0.3);
  EXPECT_FLOAT_EQ(g.transform().localPosition().x, 5);

  // Two loops of 0.2 s go up to 10 and back to 0. The first check falls near the turn, hence its
  // wide tolerance; the second, at 0.45 s, is past the end.
  engine::LocalMoveYTo(g, 10, 0.2f).SetEase(engine::Ease::Linear).SetLoops(2, engine::LoopType::Yoyo);
  AdvanceSeconds(0.2);
  EXPECT_NEAR(g.transform().localPosition().y, 10, 0.6);
  AdvanceSeconds(0.25);
  EXPECT_FLOAT_EQ(g.transform().localPosition().y, 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhilePausedScaledOnesWait) {
  bool real = false, scaled = false;
  engine::DelayedCall(0.5f, [&] { real = true; });
  // The last argument, false, ties this call to timeScale; the one above runs on real time by
  // default.
  engine::DelayedCall(
      0.5f, [&] { scaled = true; }, false);
  engine::Time::timeScale = 0;
  AdvanceSeconds(1);
  EXPECT_TRUE(real);
  EXPECT_FALSE(scaled);
  engine::Time::timeScale = 1;
  // The paused second did not count, so the whole 0.5 s delay is still to run.
  AdvanceSeconds(0.6);
  EXPECT_TRUE(scaled);
}

TEST_F(TweenTest, SequenceRunsInOrderAndJoinRunsAlongside) {
  auto& a = scene().CreateGameObject("a");
  auto& b = scene().CreateGameObject("b");
  std::vector<std::string> log;
  auto& seq = engine::NewSequence();
  seq.Append(engine::LocalMoveXTo(a, 100, 0.2f).OnComplete([&] { log.push_back("a"); }));
  // Joined, b starts together with a: b ends at 0.1 s, a at 0.2 s, and the interval lasts until
  // 0.3 s. The checks at 0.15, 0.25 and 0.35 s fall between and after these.
  seq.Join(engine::LocalMoveXTo(b, 50, 0.1f).OnComplete([&] { log.push_back("b"); }));
  seq.AppendInterval(0.1f);
  seq.AppendCallback([&] { log.push_back("cb"); });
  seq.OnComplete([&] { log.push_back("done"); });
  AdvanceSeconds(0.15);
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
  AdvanceSeconds(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
  AdvanceSeconds(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "cb", "done"}));
  EXPECT_FLOAT_EQ(a.transform().localPosition().x, 100);
}

TEST_F(TweenTest, DiesWithItsTargetAndKillCanComplete) {
  auto& g = scene().CreateGameObject("g");
  int completed = 0;
  engine::LocalMoveXTo(g, 100, 0.2f).OnComplete([&] { ++completed; });
  // A tween whose target is destroyed is dropped from the list without its completion callback.
  engine::Destroy(g);
  AdvanceSeconds(0.5);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(scene().tweens().activeCount(), 0u);

  auto& h = scene().CreateGameObject("h");
  auto& t = engine::LocalMoveXTo(h, 100, 1.f).OnComplete([&] { ++completed; });
  // One frame covers a small part of the 1 s move, so only Kill(true) can bring x to 100.
  StepFrames(1);
  t.Kill(true);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(h.transform().localPosition().x, 100);

  // Completing on kill may start new tweens (enough to grow the list); they run on.
  engine::LocalMoveXTo(h, 0, 1.f).OnComplete([&] {
    ++completed;
    for (int i = 0; i < 64; ++i) engine::LocalMoveYTo(h, 50, 0.1f);
  });
  // Started after the move, this tween must still be completed although the move's callback adds
  // 64 others in the middle of the kill.
  engine::ScaleTo(h, 2.f, 1.f);
  engine::KillTweens(h, true);
  EXPECT_EQ(completed, 2);
  EXPECT_FLOAT_EQ(h.transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(h.transform().localScale().x, 2);
  // The tweens started by the callback were not killed with the rest: they need their own 0.1 s to
  // reach 50.
  AdvanceSeconds(0.2);
  EXPECT_FLOAT_EQ(h.transform().localPosition().y, 50);
}

TEST(EaseTest, EndsAreFixedAndCurvesInterpolate) {
  for (auto e : {engine::Ease::Linear, engine::Ease::OutQuad, engine::Ease::InOutSine, engine::Ease::OutBack,
                 engine::Ease::OutBounce, engine::Ease::OutElastic, engine::Ease::InOutBack}) {
    EXPECT_NEAR(engine::Evaluate(e, 0), 0, 1e-5);
    EXPECT_NEAR(engine::Evaluate(e, 1), 1, 1e-5);
  }
  // The line rises 5 per unit, giving 5 at 1; before 0 and after 2 it holds the end values 0 and
  // 10.
  auto curve = engine::AnimationCurve::Linear(0, 0, 2, 10);
  EXPECT_NEAR(curve.Evaluate(1), 5, 1e-4);
  EXPECT_NEAR(curve.Evaluate(-1), 0, 1e-4);
  EXPECT_NEAR(curve.Evaluate(3), 10, 1e-4);
}

}  // namespace
