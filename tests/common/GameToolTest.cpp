/*
 * Exercises the shared game helpers: local time stamps, number texts, weighted random picks,
 * delays, geometry, JSON and animation lookups, click blocking and tips. The headless fixture
 * supplies a scene and a clock that moves when a test advances it, so waits are exact and need no
 * sleeping. Several tests pause the game first to tell helpers that wait in real time from those
 * that wait in scaled time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "common/GameTool.h"
#include "common/RandomObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/HeadlessFixture.h"
#include "ui/CanvasManager.h"
#include "ui/TipController.h"

namespace {

using namespace std::chrono;

class GameToolTest : public testsupport::HeadlessTest {};

TEST_F(GameToolTest, TimestampIsTheLocalWallClock) {
  EXPECT_EQ(GameTool::GetTimestamp(), kStartLocalTime);
  AdvanceClock(90);
  EXPECT_EQ(GameTool::GetTimestamp(), kStartLocalTime + 90);
  // 2026-03-10 12:01:30 as a plain calendar value.
  const local_seconds expected = local_days{year{2026} / 3 / 10} + hours{12} + minutes{1} + seconds{30};
  EXPECT_EQ(GameTool::GetUnixDateTime(GameTool::GetTimestamp()), expected);
}

// Days are rounded down, not toward zero: -1 belongs to the day that starts at -86400, while
// -86400 is itself a midnight. The fixture's start time is noon, hence the 12 * 3600.
TEST_F(GameToolTest, DayStartIsLocalMidnight) {
  const struct {
    int64_t stamp, dayStart;
  } cases[] = {{0, 0},
               {86399, 0},
               {86400, 86400},
               {86401, 86400},
               {-1, -86400},
               {-86400, -86400},
               {kStartLocalTime, kStartLocalTime - 12 * 3600}};
  for (const auto& c : cases) EXPECT_EQ(GameTool::GetDayStartStamp(c.stamp), c.dayStart) << c.stamp;
  EXPECT_EQ(GameTool::GetDayStartStamp(GameTool::GetTimestamp()) + 86400,
            GameTool::GetUnixTimeStamp(local_days{year{2026} / 3 / 11}));
  // The midnight before INT64_MIN can't be represented, so the result has to stay within a day of
  // the minimum instead of wrapping round to a large positive stamp.
  EXPECT_LE(GameTool::GetDayStartStamp(INT64_MIN), INT64_MIN + 86400);
  EXPECT_EQ(GameTool::GetDayStartStamp(INT64_MAX), INT64_MAX - INT64_MAX % 86400);
}

// Exact halves go to the even second: 86400.5 gives 86400 and 86401.5 gives 86402, whereas
// 86401.499 is below the half and gives 86401. Negative stamps survive the trip to a calendar time
// and back.
TEST_F(GameToolTest, CalendarTimesRoundHalfToEven) {
  const local_time<milliseconds> base = local_days{year{1970} / 1 / 2};
  EXPECT_EQ(GameTool::GetUnixTimeStamp(base), 86400);
  EXPECT_EQ(GameTool::GetUnixTimeStamp(base + milliseconds{500}), 86400);
  EXPECT_EQ(GameTool::GetUnixTimeStamp(base + milliseconds{1500}), 86402);
  EXPECT_EQ(GameTool::GetUnixTimeStamp(base + milliseconds{1499}), 86401);
  EXPECT_EQ(GameTool::GetUnixTimeStamp(GameTool::GetUnixDateTime(-5)), -5);
}

// Digits are kept, not rounded to the unit, so 999999 is 999.999K and not 1M. B is the largest
// unit here, which is why 2.5e12 reads 2500B. The double sum 0.1 + 0.2 is slightly above 0.3, and
// that tail must not show.
TEST_F(GameToolTest, SimplifyNumber) {
  const struct {
    double num;
    const char* text;
  } cases[] = {
      {0, "0"},       {999.5, "999.5"},     {-20, "-20"},       {1000, "1K"},
      {1500, "1.5K"}, {999999, "999.999K"}, {1000000, "1M"},    {1234567, "1.234567M"},
      {1e9, "1B"},    {2.5e12, "2500B"},    {0.1 + 0.2, "0.3"}, {123456.789, "123.456789K"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameTool::SimplifyNumber(c.num), c.text) << c.num;
  // A float balance shows the cents it holds, not the binary expansion.
  EXPECT_EQ(GameTool::SimplifyNumber(1.8f), "1.8");
  EXPECT_EQ(GameTool::SimplifyNumber(157.45f), "157.45");
  EXPECT_EQ(GameTool::SimplifyNumber(1234.56f), "1.23456K");
  EXPECT_EQ(GameTool::SimplifyNumber(1500), "1.5K");
}

// Up to six digits just get a comma; longer numbers drop groups of three with rounding, so 1234567
// becomes 1,235K but 1234467 becomes 1,234K. A carry may add a digit: 99999500 is 99,999.5K and
// becomes 100,000K. Thirty digits, a letter or a minus sign bring the text back unchanged.
TEST_F(GameToolTest, Numdispose) {
  const struct {
    const char* num;
    const char* text;
  } cases[] = {
      {"", ""},
      {"999", "999"},
      {"1000", "1,000"},
      {"12345", "12,345"},
      {"123456", "123,456"},
      {"1234567", "1,235K"},
      {"1234467", "1,234K"},
      {"123456789", "123M"},
      {"123556789", "124M"},
      {"99999500", "100,000K"},
      {"1234567890123", "1,235B"},
      {"12345678901234567890123456789", "12,346Sp"},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
      {"12a4567", "12a4567"},
      {"-1234567", "-1234567"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameTool::Numdispose(c.num), c.text) << c.num;
}

struct Prize : RandomObject {
  int id = 0;
  // All four ratios get the same weight, so the picks don't depend on which of them is read.
  Prize(int id_, int weight) : id(id_) { ratio_1 = ratio_2 = ratio_3 = ratio_4 = weight; }
};

std::vector<int> Ids(const std::vector<Prize>& list) {
  std::vector<int> ids;
  for (auto& p : list) ids.push_back(p.id);
  return ids;
}

// A count of zero or less, or one that reaches the list size, skips the draw: the whole list comes
// back in table order, including entries whose weight is zero or negative.
TEST_F(GameToolTest, RandomListReturnsTheListWhenCountIsOutOfRange) {
  const std::vector<Prize> list{{1, 0}, {2, 5}, {3, -1}};
  for (int count : {-1, 0, 3, 4})
    EXPECT_EQ(Ids(GameTool::GetRandomList(list, count)), (std::vector<int>{1, 2, 3}));
}

TEST_F(GameToolTest, RandomListNeverPicksNonPositiveWeights) {
  const std::vector<Prize> list{{1, 0}, {2, 5}, {3, 0}, {4, -2}};
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Ids(GameTool::GetRandomList(list, 1)), (std::vector<int>{2}));
  // Three is below the list size of four, so a draw does take place, but one entry has a positive
  // weight. The result is then shorter than the count asked for, and callers can't rely on its
  // size.
  EXPECT_EQ(Ids(GameTool::GetRandomList(list, 3)), (std::vector<int>{2}));
  const std::vector<Prize> none{{1, 0}, {2, 0}};
  EXPECT_TRUE(GameTool::GetRandomList(none, 1).empty());
}

TEST_F(GameToolTest, RandomListBreaksTiesAtRandom) {
  const std::vector<Prize> list{{1, 5}, {2, 5}, {3, 5}};
  constexpr int kDraws = 30000;
  // Ids run from 1 to 3 and index the array directly, so slot 0 stays unused.
  int first[4] = {};
  for (int i = 0; i < kDraws; ++i) ++first[GameTool::GetRandomList(list, 1)[0].id];
  // Equal weights, equal chances (table order once gave 0.367 / 0.332 / 0.302); 0.015 is over
  // five standard deviations.
  for (int id = 1; id <= 3; ++id) EXPECT_NEAR(first[id] / double(kDraws), 1.0 / 3, 0.015) << id;
}

TEST_F(GameToolTest, RandomListPicksDistinctEntriesFavouringWeight) {
  const std::vector<Prize> list{{1, 1}, {2, 1}, {3, 50}, {4, 1}, {5, 1}};
  int heavyFirst = 0;
  for (int i = 0; i < 400; ++i) {
    const std::vector<int> ids = Ids(GameTool::GetRandomList(list, 3));
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 3u);
    // Id 3 holds 50 of the total weight of 54 and should lead in most draws. The bound of 300 out
    // of 400 leaves room for chance.
    heavyFirst += ids[0] == 3;
  }
  EXPECT_GT(heavyFirst, 300);

  // Pointers to rows work the same way.
  auto heavy = std::make_shared<Prize>(7, 9);
  // With a count of 1 against three rows the draw runs, and it has to pass over both the zero
  // weight and the null pointer. The comparison is by pointer, so the very same row must come
  // back, not an equal one.
  const std::vector<std::shared_ptr<Prize>> rows{std::make_shared<Prize>(6, 0), heavy, nullptr};
  EXPECT_EQ(GameTool::GetRandomList(rows, 1), (std::vector<std::shared_ptr<Prize>>{heavy}));
}

// A few repeats among 64 seeds are tolerated. If half of all seeds are negative, the chance of
// seeing none is 1 in 2^64, so a failure means the sign bit is never used.
TEST_F(GameToolTest, RandomSeedsVary) {
  std::set<int32_t> seeds;
  bool negative = false;
  for (int i = 0; i < 64; ++i) {
    const int32_t s = GameTool::GetRandomSeed();
    seeds.insert(s);
    negative |= s < 0;
  }
  EXPECT_GT(seeds.size(), 60u);
  EXPECT_TRUE(negative);
}

// An empty component, needed because a coroutine has to be started on one.
class Host : public engine::Component {};

// The wait is 0.5 s of scaled time: 0.4 s pass, the 2 s during the pause add nothing, and 0.2 s
// more bring the total to 0.6 s. Further time must not run the action again.
TEST_F(GameToolTest, DelayToInvokeWaitsScaledTime) {
  Host& host = scene().CreateGameObject("host").AddComponent<Host>();
  int calls = 0;
  engine::Routine routine = GameTool::DelayToInvoke([&] { ++calls; }, 0.5f);
  AdvanceSeconds(1);
  EXPECT_EQ(calls, 0);  // not started: nothing runs
  host.StartCoroutine(std::move(routine));
  AdvanceSeconds(0.4);
  EXPECT_EQ(calls, 0);
  GameTool::PauseGame();
  EXPECT_EQ(engine::Time::timeScale, 0);
  AdvanceSeconds(2);
  EXPECT_EQ(calls, 0);
  GameTool::RestartGame();
  EXPECT_EQ(engine::Time::timeScale, 1);
  AdvanceSeconds(0.2);
  EXPECT_EQ(calls, 1);
  AdvanceSeconds(1);
  EXPECT_EQ(calls, 1);
}

// Unlike DelayToInvoke, this delay needs no host component or explicit start, and it elapses
// although the time scale is 0.
TEST_F(GameToolTest, DelayActionRunsOnRealTimeWhilePaused) {
  int calls = 0;
  GameTool::PauseGame();
  GameTool::DelayAction([&] { ++calls; }, 0.5f);
  AdvanceSeconds(0.4);
  EXPECT_EQ(calls, 0);
  AdvanceSeconds(0.2);
  EXPECT_EQ(calls, 1);
  AdvanceSeconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(GameToolTest, GeometryAndScale) {
  // The arguments are the centre, the angle in radians and the radius: a quarter turn from (10,
  // 20) at radius 5 lands on (10, 25). M_PI isn't exact as a float, hence the tolerances.
  const engine::Vec2 p = GameTool::Polar(10, 20, static_cast<float>(M_PI / 2), 5);
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 25, 1e-5);
  const engine::Vec2 q = GameTool::Polar(0, 0, static_cast<float>(M_PI), 2);
  EXPECT_NEAR(q.x, -2, 1e-5);
  EXPECT_NEAR(q.y, 0, 1e-5);
  engine::Input::SetScreenSize(540, 960);
  EXPECT_FLOAT_EQ(GameTool::GetFitScale(), 2.0f);
  engine::Input::SetScreenSize(1080, 2400);
  // Against 1080 x 1920 the width ratio is 1 and the height ratio is 1920 / 2400 = 0.8, so the
  // height decides here.
  EXPECT_FLOAT_EQ(GameTool::GetFitScale(), 0.8f);
  // The screen size is static state that outlives this test, so it is set back for the tests that
  // follow.
  engine::Input::SetScreenSize(1080, 1920);
}

// A member whose value is null still counts as present. An array index or a plain string equal to
// the key does not.
TEST_F(GameToolTest, JsonHasKeyOnlyForObjectMembers) {
  const auto doc = nlohmann::json::parse(R"({"target":[1],"n":null})");
  EXPECT_TRUE(GameTool::JsonHasKey(doc, "target"));
  EXPECT_TRUE(GameTool::JsonHasKey(doc, "n"));
  EXPECT_FALSE(GameTool::JsonHasKey(doc, "missing"));
  EXPECT_FALSE(GameTool::JsonHasKey(doc["target"], "0"));
  EXPECT_FALSE(GameTool::JsonHasKey(nlohmann::json("target"), "target"));
  EXPECT_TRUE(GameTool::JsonHasKey(nlohmann::ordered_json::parse(R"({"a":1})"), "a"));
}

// Two clips share the name "ripple" and the first one added wins with 0.75. Names match by exact
// case. A null animator, one without a controller and an unknown name all give 0, so a caller
// can't tell a missing clip from an empty one.
TEST_F(GameToolTest, ClipLengthOfTheFirstClipWithTheName) {
  auto& animator = scene().CreateGameObject("anim").AddComponent<engine::Animator>();
  EXPECT_EQ(GameTool::GetClipLength(&animator, "ripple"), 0);
  auto controller = std::make_shared<engine::AnimatorController>();
  for (auto [name, length] : {std::pair{"idle", 2.0f}, {"ripple", 0.75f}, {"ripple", 3.0f}}) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    controller->animationClips.push_back(clip);
  }
  animator.runtimeAnimatorController = controller;
  EXPECT_FLOAT_EQ(GameTool::GetClipLength(&animator, "ripple"), 0.75f);
  EXPECT_FLOAT_EQ(GameTool::GetClipLength(&animator, "idle"), 2.0f);
  EXPECT_EQ(GameTool::GetClipLength(&animator, "Ripple"), 0);
  EXPECT_EQ(GameTool::GetClipLength(&animator, ""), 0);
  EXPECT_EQ(GameTool::GetClipLength(nullptr, "ripple"), 0);
}

TEST_F(GameToolTest, PreventMultipleClicksReenablesOnRealTime) {
  auto& button = scene().CreateGameObject("button").AddComponent<engine::Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  GameTool::PauseGame();
  GameTool::PreventMultipleClicks(&button, 0.5f);
  engine::PointerEventData event;
  // The click handler is called directly, past any hit testing, so the button itself has to refuse
  // it while disabled.
  button.OnPointerClick(event);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.enabled());
  AdvanceSeconds(0.4);
  EXPECT_FALSE(button.enabled());
  AdvanceSeconds(0.2);
  EXPECT_TRUE(button.enabled());
  button.OnPointerClick(event);
  EXPECT_EQ(clicks, 1);

  // A button destroyed in the meantime is left alone.
  GameTool::PreventMultipleClicks(&button, 0.1f);
  // The re-enabling is still pending when the button goes. Running past its 0.1 s shows that the
  // delayed step copes with a button that no longer exists.
  engine::Destroy(button.gameObject());
  AdvanceSeconds(0.5);
}

TEST_F(GameToolTest, ShowTipUsesTheRegisteredTipCanvas) {
  GameTool::ShowTip("nothing registered", 1);  // no registry: nothing happens

  engine::GameObject& tipCanvas = scene().CreateGameObject(CanvasManager::TIP_CANVAS);
  auto& label = scene().CreateGameObject(TipController::LABEL_NAME, &tipCanvas).AddComponent<engine::Text>();
  tipCanvas.AddComponent<TipController>();
  auto& registry = scene().CreateGameObject("registry").AddComponent<CanvasManager>();
  // The canvas starts hidden, so its active flag tells whether a tip was shown. At this point a
  // registry exists but doesn't know the canvas yet.
  tipCanvas.SetActive(false);
  GameTool::ShowTip("not registered yet", 1);
  EXPECT_FALSE(tipCanvas.activeSelf());
  EXPECT_EQ(label.text, "");

  ASSERT_TRUE(registry.AddCanvas(CanvasManager::TIP_CANVAS, tipCanvas));
  GameTool::PauseGame();
  GameTool::ShowTip("No video available", 1.5f);
  EXPECT_TRUE(tipCanvas.activeSelf());
  EXPECT_EQ(label.text, "No video available");
  // The tip lasts 1.5 s and the game is paused, so it can go away only if its time is counted in
  // real seconds.
  AdvanceSeconds(1.6);
  EXPECT_FALSE(tipCanvas.activeSelf());
}

}  // namespace
