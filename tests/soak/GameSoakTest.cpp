// An hour of game time of the bot playing the whole game, with the wall clock moved across several
// midnights (and once set back): after every physics step the board's grid holds (a brick a
// staggered rewrite is still to build may be missing for a few seconds), balls and
// effects stay bounded and no balance is NaN or negative; every game minute the record on disk
// reloads equal to the live one.
//
// BRICKFALL_SOAK_GAME_SECONDS sets the game time (default 3600); BRICKFALL_SOAK_WALL_SECONDS stops
// the run early after that many seconds of real time (the sanitizer soak uses it).
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "board/BallController.h"
#include "board/BoardFixture.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "player/PlayerDataFields.h"
#include "scene/AutoPlay.h"

namespace {

double EnvSeconds(const char* name, double fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atof(v) : fallback;
}

// What a balance must never be.
std::string BalanceFault(const PlayerData& d) {
  if (!std::isfinite(d.mCoin) || d.mCoin < 0) return "coins " + std::to_string(d.mCoin);
  if (!std::isfinite(d.mToken) || d.mToken < 0) return "tokens " + std::to_string(d.mToken);
  if (d.mBall < 0) return "balls " + std::to_string(d.mBall);
  for (const auto& [id, count] : d.mFruits)
    if (count < 0) return "fruit " + std::to_string(id) + " count " + std::to_string(count);
  return "";
}

// Names of the record's fields whose reloaded value differs from the live one.
std::string DifferingFields(PlayerData live, PlayerData loaded) {
  std::string out;
  ForEachField(
      [&](const PlayerDataField& f, const auto& a, const auto& b) {
        if (!(a == b)) out += std::string(out.empty() ? "" : ", ") + f.name;
      },
      live, loaded);
  return out;
}

class GameSoakTest : public BoardTest {};

TEST_F(GameSoakTest, AnHourOfPlayAcrossMidnightsKeepsEveryInvariant) {
  const double gameSeconds = EnvSeconds("BRICKFALL_SOAK_GAME_SECONDS", 3600);
  const double wallLimit = EnvSeconds("BRICKFALL_SOAK_WALL_SECONDS", 1e9);
  constexpr int kMaxBalls = 150;        // the multi-ball prizes and skill 6 stay far below
  constexpr size_t kObjectSlack = 600;  // tips, ripples and flying coins over the scene at start
  constexpr int kClockJumpEvery = 300;  // game seconds
  constexpr int64_t kClockJump = 7 * 3600;

  StartBoard();
  auto& bot = scene().CreateGameObject("AutoPlay").AddComponent<scene::AutoPlay>(2024);
  const size_t objectsAtStart = scene().objectCount();
  const auto wallStart = std::chrono::steady_clock::now();

  long long lastStep = engine::Time::fixedStepCount;
  // A staggered rewrite builds its bricks one by one: a brick cell may wait that long for its object.
  constexpr double kStep = 0.02, kMaxBuildDelay = 5;
  std::array<double, kCells> missingFor{};
  int midnightsCrossed = 0;
  int lastDay = static_cast<int>(kStartLocalTime / 86400);
  for (int second = 1; second <= gameSeconds; ++second) {
    for (int frame = 0; frame < 60; ++frame) {
      StepFrames(1);
      if (engine::Time::fixedStepCount == lastStep) continue;
      lastStep = engine::Time::fixedStepCount;
      const std::string at = "after game second " + std::to_string(second);
      std::vector<int> missing;
      const std::string grid = GridViolation(&missing);
      ASSERT_EQ(grid, "") << at;
      std::array<double, kCells> nowMissing{};
      for (int cell : missing) {
        nowMissing[cell] = missingFor[cell] + kStep;
        ASSERT_LT(nowMissing[cell], kMaxBuildDelay)
            << "cell " << cell << " has had no brick for long, " << at;
      }
      missingFor = nowMissing;
      ASSERT_LE(static_cast<int>(Balls().size()), kMaxBalls) << at;
      ASSERT_LE(scene().objectCount(), objectsAtStart + kObjectSlack) << at;
      ASSERT_EQ(BalanceFault(pm().mPlayerData), "") << at;
    }
    AdvanceClock(1);
    if (second % kClockJumpEvery == 0) AdvanceClock(second == 1800 ? -3 * 3600 : kClockJump);
    if (second % 60 == 0) {
      const PlayerData live = pm().mPlayerData;
      ReopenSettings();
      ASSERT_EQ(DifferingFields(live, PlayerData::LoadFromPrefab()), "")
          << "the record on disk differs from the live one after game second " << second;
    }
    const int day = static_cast<int>(engine::Clock::LocalNow() / 86400);
    midnightsCrossed += day > lastDay;
    lastDay = std::max(lastDay, day);
    if (std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count() > wallLimit)
      break;
  }
  EXPECT_GT(bot.drops(), 0);
  if (gameSeconds >= 3600) {
    EXPECT_GE(midnightsCrossed, 3);
  }
  RecordProperty("drops", bot.drops());
  RecordProperty("midnights", midnightsCrossed);
}

}  // namespace
