// The reel strip's laps and stops, the fruit images on it, and the queued re-spins label.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/NotificationCenter.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slots/SlotsFixture.h"
#include "slots/SlotsItemController.h"
#include "slots/SlotsTimesController.h"
#include "support/HeadlessFixture.h"

namespace {

// Runs a single reel strip or label on its own, without the game scene, so positions can be
// checked step by step.
class SlotsReel : public testsupport::HeadlessTest {
 protected:
  void StepPhysics(int steps) {
    // Counts fixed steps rather than frames, because the strip and the label move by a set
    // distance each fixed step and the expected values are given in steps.
    const long long until = engine::Time::fixedStepCount + steps;
    while (engine::Time::fixedStepCount < until) StepFrames(1);
  }
};

TEST_F(SlotsReel, ThreeLapsThenStopsExactlyOnItsSymbolOneStepAfterArriving) {
  auto& strip = scene().CreateGameObject("Strip");
  auto& reel = strip.AddComponent<SlotsItemController>();
  StepFrames(1);
  // Symbols lie 108 units apart, with symbol 1 at 0, so symbol n rests at -(n - 1) * 108. A lap
  // ends where symbol 11 rests, and symbol 12 lies beyond that.
  EXPECT_EQ(reel.GetPositionWithIndex(1).y, 0);
  EXPECT_EQ(reel.GetPositionWithIndex(11).y, -1080);
  EXPECT_EQ(reel.GetPositionWithIndex(12).y, -1188);
  EXPECT_EQ(reel.mLapEndPosition.y, -1080);

  // 23.76 units a step: a lap takes 46 steps, symbol 6 is 23 steps past 0 and symbol 12 50.
  const struct { int endIndex, stepsToStop; } cases[] = {{1, 139}, {6, 162}, {12, 189}};
  // Three laps take 138 steps and one more step ends the movement after arrival: 138 + 0 + 1 =
  // 139, 138 + 23 + 1 = 162 and 138 + 50 + 1 = 189.
  for (const auto& c : cases) {
    SCOPED_TRACE("symbol " + std::to_string(c.endIndex));
    reel.SetToIndex(1);
    reel.StartScroll(c.endIndex);
    int snaps = 0;
    float lowest = 0;
    int steps = 0;
    while (reel.GetMovingState() && steps < 400) {
      const float before = strip.transform().localPosition().y;
      StepPhysics(1);
      ++steps;
      const float y = strip.transform().localPosition().y;
      // A snap is a jump from below 0 to exactly 0, which ends a lap. Stopping on symbol 1 adds
      // none, as the strip is already at 0 by then.
      snaps += y == 0 && before < 0;
      // The final run to the symbol is left out, because for symbol 12 it rightly goes down to
      // -1188, past the lap end.
      if (reel.mRound >= 1) lowest = std::min(lowest, y);
    }
    EXPECT_EQ(steps, c.stepsToStop);
    EXPECT_EQ(snaps, 3);
    EXPECT_GT(lowest, -1080);  // each lap snaps back from -1080 within the step that reaches it
    EXPECT_EQ(strip.transform().localPosition().y, reel.GetPositionWithIndex(c.endIndex).y);
  }
}

TEST_F(SlotsReel, ALapStartsFromWhereTheStripStands) {
  auto& strip = scene().CreateGameObject("Strip");
  auto& reel = strip.AddComponent<SlotsItemController>();
  StepFrames(1);
  reel.SetToIndex(12);  // below the lap end: the first lap runs back up to it
  reel.StartScroll(1);
  // From -1188 back to -1080 is 108 units. Four steps of 23.76 cover only 95.04, so the fifth
  // reaches the lap end and snaps to 0, and the second lap begins.
  StepPhysics(5);
  EXPECT_EQ(strip.transform().localPosition().y, 0);
  EXPECT_EQ(reel.mRound, 2);
}

TEST_F(SlotsReel, TimesLabelShowsPositiveCountsAndBobsBetweenItsEnds) {
  auto& end = scene().CreateGameObject("End");
  end.transform().SetPosition({0, 10, 0});
  auto& label = scene().CreateGameObject("Times");
  auto& text = label.AddComponent<engine::Text>();
  auto& bubble = label.AddComponent<engine::Image>();
  auto& times = label.AddComponent<SlotsTimesController>();
  times.speed = 100;  // 2 units a step
  times.mMovePosition = &end;
  StepFrames(1);
  const struct {
    int count;
    const char* text;
  } cases[] = {{3, "3"}, {0, ""}, {-2, ""}, {12, "12"}};
  // Zero and negative counts both clear the text and hide the bubble. The result is read straight
  // after the post, with no frame in between.
  for (const auto& c : cases) {
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OnSlotsTimesUpdate", c.count);
    EXPECT_EQ(text.text, c.text);
    EXPECT_EQ(bubble.enabled(), c.count > 0);
  }

  label.transform().SetPosition({0, 0, 0});
  // Puts the label at its lower end, heading up. Ten units at 2 a step take five steps, and
  // arriving flips mReverse; five more steps bring it back to 0 and flip it again.
  times.mReverse = false;
  StepPhysics(5);
  EXPECT_EQ(label.transform().position().y, 10);
  EXPECT_TRUE(times.mReverse);
  StepPhysics(5);
  EXPECT_EQ(label.transform().position().y, 0);
  EXPECT_FALSE(times.mReverse);
}

using SlotsFruits = SlotsTest;

TEST_F(SlotsReel, AHiddenTimesLabelBobsOnAndShowsWhereTheBobHasGot) {
  auto& end = scene().CreateGameObject("End");
  end.transform().SetPosition({0, 10, 0});
  auto& label = scene().CreateGameObject("Times");
  label.AddComponent<engine::Text>();
  label.AddComponent<engine::Image>().SetEnabled(false);
  auto& times = label.AddComponent<SlotsTimesController>();
  times.speed = 100;  // 2 units a step
  times.mMovePosition = &end;
  StepFrames(1);
  label.transform().SetPosition({0, 0, 0});
  times.mReverse = false;
  // The label is hidden but the bob goes on: three steps of 2 units make 6, which is where the
  // label must stand once the notification shows it.
  StepPhysics(3);
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OnSlotsTimesUpdate", 2);
  EXPECT_EQ(label.transform().position().y, 6);
  StepPhysics(2);
  EXPECT_EQ(label.transform().position().y, 10);
  EXPECT_TRUE(times.mReverse);
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OnSlotsTimesUpdate", 0);
  // Hidden again at 10 and heading down, the bob reaches 0 in these five steps and turns upward.
  // That is why one step from 4 then gives 6 and not 2.
  StepPhysics(5);
  label.transform().SetPosition({0, 4, 0});  // moved from outside while hidden: it goes on from there
  StepPhysics(1);
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OnSlotsTimesUpdate", 1);
  EXPECT_EQ(label.transform().position().y, 6);
}

TEST_F(SlotsFruits, FruitsNextToAShownSymbolStayAndTheOthersAreDrawnAnew) {
  StartOnDay(4);
  // Each kept flag belongs to one fruit level. With 6, 9, 9 shown, for example, only the fruit of
  // the second level stays.
  const struct {
    std::array<int, 3> shown;
    std::array<bool, 3> kept;
  } cases[] = {{{2, 8, 12}, {true, true, true}},
               {{5, 5, 5}, {false, false, false}},
               {{4, 11, 1}, {true, false, true}},
               {{6, 9, 9}, {false, true, false}}};
  const std::vector<int>* levels[] = {&slots().fruit_level_1, &slots().fruit_level_2, &slots().fruit_level_3};
  for (const auto& c : cases) {
    slots().mRewardResults = c.shown;
    // Markers that tell a kept fruit from a redrawn one: level k + 1 still holds 999 - k if
    // UpdateFruit left it alone.
    slots().curPickedFruits = {999, 998, 997};
    slots().UpdateFruit();
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE("level " + std::to_string(k + 1));
      const int fruit = slots().curPickedFruits[k];
      if (c.kept[k]) {
        EXPECT_EQ(fruit, 999 - k);
        continue;
      }
      EXPECT_NE(std::find(levels[k]->begin(), levels[k]->end(), fruit), levels[k]->end());
      // A redrawn fruit must appear on all the strips at the same position, or matching symbols
      // would show different pictures.
      for (const auto& strip : slots().items) {
        auto* symbol =
            strip->Find(SlotsItemController::SYMBOL_PREFIX + std::to_string(slots().fruitPosIndex[k]));
        EXPECT_EQ(symbol->GetComponent<engine::Image>()->sprite->name, "fruit_" + std::to_string(fruit));
      }
      EXPECT_EQ(slots().CurrentSymbolImage(slots().fruitPosIndex[k]),
                "common/fruit_" + std::to_string(fruit));
    }
  }
}

}  // namespace
