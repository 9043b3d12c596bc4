// Board effects, the ball refill countdown and the theme re-skin.
#include "board/BoardFixture.h"
#include "board/EffectControllers.h"
#include "common/NotificationCenter.h"
#include "common/ThemeManager.h"
#include "engine/debug/DebugMenu.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Follows one ripple from start to end, then takes a second to see the first instance come back.
// Reuse is judged by identity: the second playRipple() must hand out the same object, with
// position, scale and opacity set afresh.
TEST_F(BoardTest, RippleGrowsToAtMost235AndFadesOutIn125StepsAndTheNextReusesIt) {
  StartBoard();
  board().playRipple({10, 20});
  auto ripples = scene().FindObjectsOfType<RippleController>();
  ASSERT_EQ(ripples.size(), 1u);
  engine::Ref<RippleController> ripple(ripples[0]);
  EXPECT_EQ(ripple->transform().localPosition().xy(), (engine::Vec2{10, 20}));
  float largest = 0;
  // Covers steps 1 to 124, in which the ripple has to survive. The 125th step is taken after the
  // loop and is the one that hides it.
  for (int step = 1; step < 125; ++step) {
    StepPhysics(1);
    ASSERT_TRUE(ripple) << step;
    largest = std::max(largest, ripple->transform().localScale().x);
  }
  EXPECT_FLOAT_EQ(largest, 235);
  StepPhysics(1);
  EXPECT_FALSE(ripple->gameObject().activeInHierarchy());  // gone: back in the board's pool
  board().playRipple({-30, 5});
  // FindObjectsOfType() passes over inactive objects here, so a single hit on the old pointer
  // shows both that the ripple is active again and that no second one was made.
  ASSERT_EQ(scene().FindObjectsOfType<RippleController>(), std::vector<RippleController*>{ripple.get()});
  EXPECT_EQ(ripple->transform().localPosition().xy(), (engine::Vec2{-30, 5}));
  EXPECT_FLOAT_EQ(ripple->transform().localScale().x, GameCanvasController::EFFECT_SCALE);
  EXPECT_FLOAT_EQ(ripple->GetComponent<engine::SpriteRenderer>()->color.a, 1);
}

// Ripples are stepped together: one that is hidden with its layer waits, one destroyed in its
// fade leaves the others fading on, and one taken again starts over.
TEST_F(BoardTest, RipplesWaitWhileTheirLayerIsHiddenAndOneDestroyedLeavesTheOthersFading) {
  StartBoard();
  engine::GameObject* layer = board().AnimationParent();
  ASSERT_NE(layer, nullptr);
  board().playRipple({0, 0});
  board().playRipple({50, 0});
  board().playRipple({100, 0});
  auto ripples = scene().FindObjectsOfType<RippleController>();
  ASSERT_EQ(ripples.size(), 3u);
  auto alpha = [](RippleController* r) { return r->GetComponent<engine::SpriteRenderer>()->color.a; };
  StepPhysics(10);
  const float shown = alpha(ripples[0]);
  EXPECT_NEAR(shown, 1 - 10 * RippleController::FADE_STEP, 1e-4);
  layer->SetActive(false);
  // These 20 steps must not count: the ripple's age stays at 10 steps, so its opacity is the same
  // once the layer is shown again.
  StepPhysics(20);
  layer->SetActive(true);
  EXPECT_FLOAT_EQ(alpha(ripples[0]), shown);
  EXPECT_FLOAT_EQ(ripples[0]->transform().localScale().x, ripples[2]->transform().localScale().x);
  engine::Ref<RippleController> kept(ripples[2]);
  // Takes one of the three ripples out mid-fade. The two left are compared with each other as well
  // as with the expected value, so a skipped or doubled step in either would show.
  engine::Destroy(ripples[1]->gameObject());
  StepPhysics(10);
  ASSERT_TRUE(kept);
  // 40 physics steps have passed since the ripples were taken, but 20 of them ran with the layer
  // hidden, so fade and growth stand at 20 steps.
  EXPECT_NEAR(alpha(ripples[0]), 1 - 20 * RippleController::FADE_STEP, 1e-4);
  EXPECT_FLOAT_EQ(alpha(kept.get()), alpha(ripples[0]));
  for (RippleController* growing : {ripples[0], kept.get()})
    EXPECT_FLOAT_EQ(growing->transform().localScale().x,
                    Canvas::EFFECT_SCALE + 20 * RippleController::GROW_STEP);
  // Brings the visible steps to 20 + 110 = 130, past the 125 a ripple lasts.
  StepPhysics(110);
  EXPECT_FALSE(ripples[0]->gameObject().activeInHierarchy());
  EXPECT_FALSE(kept->gameObject().activeInHierarchy());
  // Taken again, a ripple fades and grows from the start.
  board().playRipple({0, 0});
  StepPhysics(10);
  auto again = scene().FindObjectsOfType<RippleController>();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_NEAR(alpha(again[0]), 1 - 10 * RippleController::FADE_STEP, 1e-4);
  EXPECT_FLOAT_EQ(again[0]->transform().localScale().x,
                  Canvas::EFFECT_SCALE + 10 * RippleController::GROW_STEP);
}

TEST_F(BoardTest, FloatingWordShowsItsPictureAndRemovesItself) {
  StartBoard();
  board().PlayFloatWordEffect("common/word_token", {0, 100});
  auto words = scene().FindObjectsOfType<WordEffectController>();
  ASSERT_EQ(words.size(), 1u);
  engine::Ref<WordEffectController> word(words[0]);
  EXPECT_EQ(word->mRender->sprite->name, "word_token");
  StepFrames(1);
  EXPECT_FLOAT_EQ(word->transform().localScale().x, 0.6f);
  AdvanceSeconds(3);
  EXPECT_FALSE(word->gameObject().activeInHierarchy());  // gone: back in the board's pool
  // Taken again, it plays its animation from the start and goes again.
  board().PlayFloatWordEffect("common/word_coin", {0, 50});
  ASSERT_TRUE(word->gameObject().activeInHierarchy());
  EXPECT_EQ(word->mRender->sprite->name, "word_coin");
  StepFrames(1);
  EXPECT_TRUE(word->gameObject().activeInHierarchy());
  // Having restarted, the clip is one frame in. A word that kept its old animation position would
  // be near its end here.
  EXPECT_LT(word->NormalizedTime(), 0.1f);
  AdvanceSeconds(3);
  EXPECT_FALSE(word->gameObject().activeInHierarchy());
}

// A word plays its clip from the frame after it is taken, new or taken again: fade in over
// 0.15 s, a wobble settling by 0.4 s, a fade out to 1.33 s, and it goes back to the pool in the
// frame after 80 frames of play (its clip at 95 %).
TEST_F(BoardTest, FloatingWordPosesFollowItsClipFrameByFrameAndItGoesOnTime) {
  StartBoard();
  // Samples of the clip worked out by hand. Rotation climbs from -4 to 3 in 0.2 s and is back at 0
  // by 0.4 s, so frame 6 (0.1 s) gives -4 + 3.5 = -0.5 and frame 18 (0.3 s) gives 1.5. Alpha
  // starts to fall at 1 s, so frame 72 (1.2 s) gives 1 - 0.2 / 0.33, about 0.39.
  const struct {
    int frame;  // since it was taken
    float rotation, alpha;
  } poses[] = {{0, -4, 0},
               {1, -4 + 7 * (1 / 60.f) / 0.2f, (1 / 60.f) / 0.15f},
               {6, -0.5f, 0.1f / 0.15f},
               {18, 1.5f, 1},
               {72, 0, 1 - 0.2f / 0.33f},
               {79, 0, 1 - (79 / 60.f - 1) / 0.33f}};
  engine::Ref<WordEffectController> first;
  for (const char* taking : {"new", "again"}) {
    SCOPED_TRACE(taking);
    board().PlayFloatWordEffect("common/word_token", {0, 100});
    auto words = scene().FindObjectsOfType<WordEffectController>();
    ASSERT_EQ(words.size(), 1u);
    if (!first) first = words[0];
    ASSERT_EQ(words[0], first.get());  // the second time, the same word from the pool
    engine::GameObject& word = first->gameObject();
    const auto* renderer = word.GetComponent<engine::SpriteRenderer>();
    int frame = 0;
    for (const auto& pose : poses) {
      // Steps just the difference to the previous pose. The first pose asks for 0 frames and so
      // checks the word as it was taken, before a frame has run.
      StepFrames(pose.frame - frame);
      frame = pose.frame;
      SCOPED_TRACE(frame);
      ASSERT_TRUE(word.activeInHierarchy());
      EXPECT_NEAR(word.transform().localRotation(), pose.rotation, 1e-4);
      EXPECT_NEAR(renderer->color.a, pose.alpha, 1e-4);
    }
    // The last pose leaves the count at 79, so this is one frame: the word is still active after
    // frame 80 and hidden after frame 81.
    StepFrames(80 - frame);
    EXPECT_TRUE(word.activeInHierarchy());
    StepFrames(1);
    EXPECT_FALSE(word.activeInHierarchy());
  }
}

TEST_F(BoardTest, CoinGainAnimationShowsTheLatestAmount) {
  StartBoard();
  engine::GameObject* ani = board().gameObject().FindDeep(Canvas::GET_COIN_ANI_NAME);
  ASSERT_NE(ani, nullptr);
  auto* label = ani->Find(GetCoinAniController::AMOUNT_LABEL_NAME)->GetComponent<engine::Text>();
  auto* animator = ani->GetComponent<GetCoinAniController>()->animator;
  board().PlayGetCoinAnimation(1.5f);
  AdvanceSeconds(0.5);
  // The second gain arrives half a second into the first. The label must show 0.25 alone, not the
  // sum 1.75, and the play flag must still be on.
  board().PlayGetCoinAnimation(0.25f);
  EXPECT_EQ(label->text, "+0.25");
  EXPECT_TRUE(animator->GetBool(Canvas::PLAY_PARAMETER));
  AdvanceSeconds(2.5);
  EXPECT_FALSE(animator->GetBool(Canvas::PLAY_PARAMETER));
}

TEST_F(BoardTest, AppearEffectGoesAfterItsClip) {
  StartBoard();
  ClearBoard();
  // The grid value goes in before the object is made, the same order Place() uses. Place() passes
  // false as the last argument, so the test calls CreateReward() itself to get the appear effect.
  board().setItemsDataWithIndex(20, Canvas::TOKEN_TAG);
  board().CreateReward(Canvas::TOKEN_TAG, board().GetCellPosition(20), 20, true);
  engine::Ref<engine::GameObject> effect = board().gameObject().Find(Canvas::APPEAR_EFFECT_NAME);
  ASSERT_TRUE(effect);
  EXPECT_FLOAT_EQ(effect->transform().localScale().x, Canvas::EFFECT_SCALE);
  AdvanceSeconds(1);
  EXPECT_FALSE(effect && effect->activeInHierarchy());  // gone: back in the board's pool
  // The next brick's effect takes it again and plays its clip from the start, at the new brick:
  // unseen until the next frame, then turning and fading, and gone after its 0.45 s.
  board().setItemsDataWithIndex(30, Canvas::TOKEN_TAG);
  board().CreateReward(Canvas::TOKEN_TAG, board().GetCellPosition(30), 30, true);
  ASSERT_TRUE(effect && effect->activeInHierarchy());
  EXPECT_EQ(effect->transform().localPosition().xy(), board().GetCellPosition(30));
  const auto* renderer = effect->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(renderer->color.a, 0);
  EXPECT_EQ(effect->transform().localRotation(), 0);
  // Rotation is 60 spread evenly over 0.45 s: 15 frames are 0.25 s and give about 33.3, 24 frames
  // are 0.4 s and give about 53.3.
  const struct {
    int frames;  // after the one it starts in
    float rotation, alpha;
  } poses[] = {{0, 0, 0.9f}, {15, 60 * 0.25f / 0.45f, 0.8f}, {24, 60 * 0.4f / 0.45f, 0.2f}};
  // Starting at -1 makes the first pass step one frame, the one the clip starts in, since 0 - (-1)
  // = 1.
  int frame = -1;
  for (const auto& pose : poses) {
    StepFrames(pose.frames - frame);
    frame = pose.frames;
    SCOPED_TRACE(frame);
    ASSERT_TRUE(effect->activeInHierarchy());
    EXPECT_NEAR(effect->transform().localRotation(), pose.rotation, 1e-3);
    EXPECT_NEAR(renderer->color.a, pose.alpha, 1e-4);
  }
  // 1 + 24 + 3 = 28 frames, about 0.467 s.
  StepFrames(3);  // past 0.45 s since it was taken
  EXPECT_FALSE(effect->activeInHierarchy());
}

TEST_F(BoardTest, CountdownLabelTextsAndHiding) {
  EXPECT_EQ(Canvas::FormatCountdown(65), "01:05");
  EXPECT_EQ(Canvas::FormatCountdown(600), "10:00");
  EXPECT_EQ(Canvas::FormatCountdown(9), "00:09");
  EXPECT_EQ(Canvas::FormatCountdown(300), "05:00");

  StartBoard([](PlayerManager& pm) { pm.mPlayerData.mBall = 10; });
  engine::GameObject* label = board().gameObject().FindDeep(Canvas::BALL_RECOVER_LABEL_NAME);
  ASSERT_NE(label, nullptr);
  pm().mTimerCount = 65;
  board().OnUpdateBallRecover();
  EXPECT_TRUE(label->activeSelf());
  EXPECT_EQ(label->GetComponent<engine::Text>()->text, "01:05");
  pm().SetPlayerBall(pm().BALL_MAX);
  board().OnUpdateBallRecover();
  EXPECT_FALSE(label->activeSelf());
  // Three balls are fewer than the ten that showed the label above, so a full count no longer
  // explains a hidden label; the timer of -1 is what keeps it hidden.
  pm().SetPlayerBall(3);
  pm().mTimerCount = -1;
  board().OnUpdateBallRecover();
  EXPECT_FALSE(label->activeSelf());
}

TEST_F(BoardTest, ThemeChangeReskinsItemsAndBalls) {
  StartBoard();
  // The ball is made before the theme changes, so it starts with the old picture and has to be
  // re-skinned by the notification.
  engine::GameObject* ball = board().CreateBall({0, 0});
  ThemeManager::Instance()->replaceTheme(ThemeManager::ALT_LIGHT_THEME);
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, "DidChangedTheme");
  auto inNightFolder = [](engine::GameObject* g) {
    // generic_string() gives forward slashes on every platform, so the search text matches on
    // Windows too.
    return g->GetComponent<engine::Image>()->sprite->path.generic_string().find("themes/night/") !=
           std::string::npos;
  };
  EXPECT_TRUE(inNightFolder(ball));
  for (engine::GameObject* item : Items()) EXPECT_TRUE(inNightFolder(item)) << item->name();
  ThemeManager::Instance()->replaceTheme("");
}

TEST_F(BoardTest, DebugButtonsAreOfferedToTheDeveloperOverlay) {
  StartBoard();
  const int balls = pm().GetPlayerBall();
  const float tokens = pm().GetPlayerToken();
  ASSERT_TRUE(engine::DebugMenu::Run("Add 30 balls"));
  ASSERT_TRUE(engine::DebugMenu::Run("Add 1000000 tokens"));
  EXPECT_EQ(pm().GetPlayerBall(), balls + 30);
  EXPECT_FLOAT_EQ(pm().GetPlayerToken(), tokens + 1000000);
  ASSERT_TRUE(engine::DebugMenu::Run("Clear the player record"));
  EXPECT_EQ(pm().GetPlayerToken(), 0);
}
