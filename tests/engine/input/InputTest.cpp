/*
 * Feeds raw touch, pointer and key events, then calls NewFrame to turn them into the state that a
 * frame reads. Events fed between two frames show nothing until that call. Input state is global,
 * so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace {
using engine::TouchPhase;
using engine::Input::FeedTouch;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Input::Reset(); }
  void TearDown() override { engine::Input::Reset(); }
};

TEST_F(InputTest, AQuickTapBetweenTwoFramesIsSeenBeganThenEnded) {
  FeedTouch(4, {100, 200}, TouchPhase::Began);
  FeedTouch(4, {104, 200}, TouchPhase::Moved);
  FeedTouch(4, {104, 200}, TouchPhase::Ended);
  engine::Input::NewFrame();
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Began);
  // The position is already the latest one fed, although the phase is still Began; the end is held
  // back one frame so that both phases are seen.
  EXPECT_EQ(engine::Input::GetTouch(0).position, (engine::Vec2{104, 200}));
  engine::Input::NewFrame();
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Ended);
  engine::Input::NewFrame();
  EXPECT_EQ(engine::Input::touchCount(), 0);
}

TEST_F(InputTest, PressAndReleaseInOneFrameStillCountAsAPress) {
  engine::Input::FeedPointerDown({10, 20});
  engine::Input::FeedPointerUp({10, 20});
  engine::Input::NewFrame();
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  engine::Input::NewFrame();
  // The release was taken in by the same frame as the press, so nothing is left held.
  EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
  EXPECT_FALSE(engine::Input::GetMouseButton(0));
}

TEST_F(InputTest, APressAndAKeyLastOneFrameWhileHoldingLastsUntilTheRelease) {
  using namespace engine::Input;
  FeedPointerDown({10, 20});
  FeedKeyDown(kKeyEscape);
  NewFrame();
  EXPECT_TRUE(GetMouseButtonDown(0));
  EXPECT_TRUE(GetKeyDown(kKeyEscape));
  // Down flags belong to one frame only, while the held state needs no new events to persist.
  for (int frame = 0; frame < 3; ++frame) {
    NewFrame();
    EXPECT_FALSE(GetMouseButtonDown(0));
    EXPECT_FALSE(GetKeyDown(kKeyEscape));
    EXPECT_TRUE(GetMouseButton(0));
  }
  FeedPointerUp({12, 20});
  NewFrame();
  EXPECT_TRUE(GetMouseButtonUp(0));
  EXPECT_FALSE(GetMouseButton(0));
  EXPECT_EQ(mousePosition(), (engine::Vec2{12, 20}));
  NewFrame();
  EXPECT_FALSE(GetMouseButtonUp(0));
}

}  // namespace
