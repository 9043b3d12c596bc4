/*
 * Drives an Animator through a small controller in fixed frames of 0.1 s and compares its state,
 * the object's scale and the sprite's color with values worked out by hand. PopController builds
 * the clips, states and transitions. The fixture attaches it to an object that also has a
 * SpriteRenderer, the target of the color track.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace {

std::shared_ptr<engine::AnimatorController> PopController() {
  auto pop = std::make_shared<engine::AnimationClip>();
  pop->name = "pop";
  pop->length = 0.5f;
  // Each key is a time followed by its values. Over 0.5 s the scale grows from 1 to 3, while the
  // color track below takes alpha from 1 to 0.
  pop->tracks.push_back({engine::AnimatedProperty::Scale, "", {{0, 1, 1, 1}, {0.5f, 3, 3, 1}}});
  pop->tracks.push_back({engine::AnimatedProperty::Color, "", {{0, 1, 1, 1, 1}, {0.5f, 1, 1, 1, 0}}});
  auto idle = std::make_shared<engine::AnimationClip>();
  idle->name = "idle";
  idle->length = 2;
  idle->loop = true;
  auto c = std::make_shared<engine::AnimatorController>();
  c->animationClips = {idle, pop};
  // Each state pairs its name with a clip's name. Done has no clip, so nothing moves the pose on
  // from where Pop left it.
  c->states = {{"Idle", "idle"}, {"Pop", "pop"}, {"Done", ""}};
  c->defaultState = "Idle";
  c->parameters["play"] = false;
  // Idle goes to Pop once play is true. The second transition names no parameter and is taken when
  // the pop clip ends.
  c->transitions = {{"Idle", "Pop", "play", true}, {"Pop", "Done", "", true}};
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    auto& go = scene.CreateGameObject("effect");
    sprite = &go.AddComponent<engine::SpriteRenderer>();
    animator = &go.AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = PopController();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Frame(0.1f);
  }
  engine::Scene scene;
  engine::SpriteRenderer* sprite = nullptr;
  engine::Animator* animator = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, NormalizedTimeAndClipLengths) {
  const auto& clips = animator->runtimeAnimatorController->animationClips;
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[1]->name, "pop");
  EXPECT_FLOAT_EQ(clips[1]->length, 0.5f);

  Frames(5);  // 0.5 s of the 2 s looping idle clip
  auto info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Idle"));
  EXPECT_NEAR(info.normalizedTime, 0.25f, 1e-4);
  EXPECT_FLOAT_EQ(info.length, 2);
  Frames(20);  // looping: the whole part counts the loops
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-4);

  animator->speed = 2;
  Frames(1);
  // One frame at double speed advances 0.2 s, a tenth of the 2 s clip, so 1.25 becomes 1.35.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.35f, 1e-4);
  animator->speed = 0;  // held still
  Frames(3);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.35f, 1e-4);
}

TEST_F(AnimatorTest, BoolParameterStartsAClipThatPlaysItsTracksAndExits) {
  Frames(1);
  animator->SetBool("play", true);
  Frames(1);  // the transition fires; the pop state starts at time 0
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pop"));
  EXPECT_FLOAT_EQ(animator->transform().localScale().x, 1);
  Frames(2);  // 0.2 s of 0.5 s
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4);
  // At 0.4 of the clip the scale is 1 + 0.4 × 2 = 1.8 and alpha is 1 - 0.4 = 0.6.
  EXPECT_NEAR(animator->transform().localScale().x, 1.8f, 1e-4);
  EXPECT_NEAR(sprite->color.a, 0.6f, 1e-4);
  Frames(4);  // the clip ends: exit to Done, pose held at the clip's end
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Done"));
  EXPECT_NEAR(animator->transform().localScale().x, 3, 1e-4);

  // Starts halfway through the clip, where the scale is 2. The pose is applied within Play, with
  // no frame in between.
  animator->Play("Pop", -1, 0.5f);
  EXPECT_NEAR(animator->transform().localScale().x, 2, 1e-4);
  // An unknown state name leaves the current state as it is.
  animator->Play("NoSuchState");
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pop"));
}

TEST_F(AnimatorTest, AHeldPoseIsPutBackWhenOtherCodeChangesIt) {
  Frames(1);
  animator->Play("Pop", -1, 0.5f);
  animator->speed = 0;  // held at scale 2
  Frames(1);
  EXPECT_NEAR(animator->transform().localScale().x, 2, 1e-4);
  animator->transform().SetLocalScale({5, 5, 1});
  Frames(1);
  EXPECT_NEAR(animator->transform().localScale().x, 2, 1e-4);
  // Changed while the object was inactive: put back once it is active again.
  animator->gameObject().SetActive(false);
  animator->transform().SetLocalScale({7, 7, 1});
  Frames(1);
  // While the object is inactive the animator does not touch it, so the foreign scale stays.
  EXPECT_FLOAT_EQ(animator->transform().localScale().x, 7);
  animator->gameObject().SetActive(true);
  Frames(1);
  EXPECT_NEAR(animator->transform().localScale().x, 2, 1e-4);
}
