/*
 * Checks when a floating button comes out, how it travels along its path and when it goes away, in
 * the real game scene. The rule tests set the controller's timer, cool-down and ball count by hand
 * and call IsShowSurfaceSpin directly. That call also changes state, restarting the timer or
 * rolling, so the order of the checks matters. The travel tests post notifications and step
 * frames, leaving the controller to act by itself.
 */
#include <gtest/gtest.h>

#include "common/NotificationCenter.h"
#include "common/UIPanelName.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerManager.h"
#include "slots/SurfaceSpinController.h"
#include "ui/GameSceneFixture.h"
#include "ui/UIManager.h"

namespace {
using C = SurfaceSpinController;

class SurfaceSpinTest : public GameSceneTest {
 protected:
  // The second arm is chosen because the button never comes out in the first. The frame after
  // activation lets the controller run once before a test touches its fields.
  void SetUp() override {
    GameSceneTest::SetUp();
    pm().ABTest.spinAB = ABTestConf::ARM_NAMES[1];
    spin().gameObject().SetActive(true);
    StepFrames(1);
  }
  PlayerManager& pm() { return *PlayerManager::Instance(); }
  C& spin() { return *scene().FindObjectOfType<C>(true); }
  float now() { return static_cast<float>(engine::Time::time); }
  // Timer and cool-down out of the way: only the ball rule decides.
  void BallRuleOnly() {
    spin().login_time = now();
    spin().spin_cd = now() - 1000;
    spin().isShowSpin = false;
  }
  bool ButtonOut() { return spin().spin->activeSelf(); }
  void Post(const char* name) { NotificationCenter::DefaultCenter()->PostNotification(nullptr, name); }
};

TEST_F(SurfaceSpinTest, AppearanceRules) {
  C& c = spin();
  // The timer path: more than 300 s since the last timer appearance, outside the cool-down.
  c.login_time = now() - 300;
  c.spin_cd = now() - 1000;
  EXPECT_FALSE(c.IsShowSurfaceSpin());
  c.login_time = now() - 300.5f;
  EXPECT_TRUE(c.IsShowSurfaceSpin());
  EXPECT_EQ(c.login_time, now());

  struct Case {
    const char* what;
    const char* arm;
    int spinsToday;
    float sinceHidden;
    bool out;
  };
  for (const Case& k : {Case{"first arm", ABTestConf::ARM_NAMES[0], 0, 1000, false},
                        Case{"five spins today", ABTestConf::ARM_NAMES[1], 5, 1000, false},
                        Case{"four spins today", ABTestConf::ARM_NAMES[1], 4, 1000, true},
                        Case{"cool-down", ABTestConf::ARM_NAMES[1], 0, 180, false},
                        Case{"cool-down over", ABTestConf::ARM_NAMES[1], 0, 181, true}}) {
    // Everything is set again in each round, because a true result moves login_time. At 301 s the
    // timer would let every row through, so only the row's own values decide: 4 spins pass and 5
    // do not, 181 s pass and 180 do not.
    pm().ABTest.spinAB = k.arm;
    pm().SetPlayerSpinTodayTimes(k.spinsToday);
    c.isShowSpin = false;
    c.login_time = now() - 301;
    c.spin_cd = now() - k.sinceHidden;
    EXPECT_EQ(c.IsShowSurfaceSpin(), k.out) << k.what;
  }
  pm().ABTest.spinAB = ABTestConf::ARM_NAMES[1];
  c.isShowSpin = true;
  c.login_time = now() - 301;
  EXPECT_FALSE(c.IsShowSurfaceSpin()) << "already out";
}

TEST_F(SurfaceSpinTest, TheBallRuleRollsOnceAtFortyAndAtEveryFifthBallAfter) {
  C& c = spin();
  BallRuleOnly();
  for (int n = 36; n <= 39; ++n) {
    pm().loginBallConsumption = n;
    EXPECT_FALSE(c.IsShowSurfaceSpin());
    // ball_number keeps the count at the last roll, so 0 means there was none.
    EXPECT_EQ(c.ball_number, 0) << n << " never rolls";
  }
  pm().loginBallConsumption = 40;
  c.IsShowSurfaceSpin();
  EXPECT_EQ(c.ball_number, 40);
  EXPECT_TRUE(c.flag);
  EXPECT_FALSE(c.IsShowSurfaceSpin()) << "a second check at 40 does not roll";
  pm().loginBallConsumption = 41;
  EXPECT_FALSE(c.IsShowSurfaceSpin());
  EXPECT_EQ(c.ball_number, 40);
  pm().loginBallConsumption = 45;
  c.flag = true;  // left over from 40
  c.IsShowSurfaceSpin();
  EXPECT_EQ(c.ball_number, 45);
  EXPECT_TRUE(c.flag);

  // The roll wins 30 times in 99.
  int wins = 0;
  constexpr int kRolls = 9900;
  for (int i = 0; i < kRolls; ++i) {
    // Clearing flag allows another roll at the same count of 45.
    c.flag = false;
    wins += c.IsShowSurfaceSpin();
  }
  // 30 / 99 is about 0.303, and over 9900 rolls its standard deviation is about 0.0046, so 0.02
  // leaves more than four deviations.
  EXPECT_NEAR(wins / double(kRolls), 30 / 99.0, 0.02);
}

TEST_F(SurfaceSpinTest, ComesOutTravelsStopsUnderAPanelAndLeavesAtTheEndOfThePath) {
  ASSERT_FALSE(ButtonOut());
  pm().SetPlayerSpinTodayTimes(5);
  Post(C::DEBUG_SHOW_SUR_SPIN);
  StepFrames(1);
  EXPECT_EQ(pm().GetPlayerSpinTodayTimes(), 0);
  EXPECT_TRUE(ButtonOut());
  EXPECT_EQ(spin().index, 1);  // on its way to the first sample

  AdvanceSeconds(2);
  const engine::Vec3 before = spin().spin->transform().localPosition();
  EXPECT_GT(spin().index, 0);
  UIManager::Instance()->ShowUI(UIPanelName::UI_PANEL_SETTINGS);
  AdvanceSeconds(1);
  EXPECT_EQ(spin().spin->transform().localPosition(), before);
  EXPECT_EQ(spin().ani->speed, 0);
  UIManager::Instance()->HideUI(UIPanelName::UI_PANEL_SETTINGS);
  StepFrames(1);
  EXPECT_EQ(spin().ani->speed, 1);
  const engine::Vec3 after = spin().spin->transform().localPosition();
  // At 140 units a second one frame covers about 2.33, so a longer step would mean the button
  // caught up on the time under the panel.
  EXPECT_LT((after - before).Length(), 140 / 60.f + 0.01f) << "goes on from the same place";
  EXPECT_GT((after - before).Length(), 0);

  // At most 7200 frames, two minutes at 60 a second, so a button that never leaves fails the test
  // instead of hanging it.
  for (int i = 0; i < 60 * 120 && ButtonOut(); ++i) StepFrames(1);
  EXPECT_FALSE(ButtonOut());
  EXPECT_FALSE(spin().isShowSpin);
  EXPECT_NEAR(spin().spin_cd, now(), 0.1f) << "the cool-down starts";
  EXPECT_EQ(spin().moveEndedPositon, spin().spin->transform().localPosition()) << "back at the start";
  StepFrames(2);
  EXPECT_FALSE(ButtonOut());
}

TEST_F(SurfaceSpinTest, TheWheelsNotificationSendsItAway) {
  Post(C::DEBUG_SHOW_SUR_SPIN);
  StepFrames(30);
  ASSERT_TRUE(ButtonOut());
  // The button is hidden inside the post itself, as no frame is stepped before the checks.
  Post(C::HIDE_SURFACE_SPIN);
  EXPECT_FALSE(ButtonOut());
  EXPECT_EQ(spin().spin_cd, now());
  StepFrames(2);
  EXPECT_FALSE(ButtonOut());
}

TEST_F(SurfaceSpinTest, AFirstArmPlayerNeverSeesIt) {
  pm().ABTest.spinAB = ABTestConf::ARM_NAMES[0];
  Post(C::DEBUG_SHOW_SUR_SPIN);
  StepFrames(2);
  EXPECT_FALSE(ButtonOut());
}

// A path with empty slots skips them; fewer than two points or no samples: never out, no read
// outside the line.
TEST_F(SurfaceSpinTest, ShortOrEmptyPathsKeepTheButtonAway) {
  engine::GameObject& board = *spin().gameObject().parent();
  struct Case {
    int points;
    int smooth;
    size_t line;
  };
  // The first three rows have too few points or no smoothing and so no line; only the last gives
  // 13 samples and lets the button out.
  for (const Case& k : {Case{1, 20, 0}, Case{0, 20, 0}, Case{3, 0, 0}, Case{3, 4, 13}}) {
    engine::GameObject& root = scene().CreateGameObject("TestPath", &board);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::LineRenderer>();
    engine::GameObject& button = scene().CreateGameObject("Button", &root);
    button.AddComponent<engine::RectTransform>();
    auto& c = root.AddComponent<C>();
    c.spin = &button;
    c.SmoothSens = k.smooth;
    c.Target.push_back(nullptr);
    for (int i = 0; i < k.points; ++i) {
      engine::GameObject& p = scene().CreateGameObject("P", &root);
      p.transform().SetLocalPosition({i * 100.f, 0, 0});
      c.Target.push_back(&p);
      c.Target.push_back(nullptr);
    }
    StepFrames(1);
    // Set after the first frame, so nothing done at start-up can replace them. Both lie far enough
    // back for the timer to bring the button out.
    c.login_time = -1000;
    c.spin_cd = -1000;
    StepFrames(2);
    EXPECT_EQ(c.lineRenderer->positions().size(), k.line) << k.points << " points";
    EXPECT_EQ(button.activeSelf(), k.line > 0);
    scene().Destroy(root);
  }
}
}  // namespace
