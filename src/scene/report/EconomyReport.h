#pragma once
// The economy report's figures: what each simulated login day of each seed earned, and per day
// across seeds the median and spread, the days to the first cash card and the share of each
// reward source.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/PlayLedger.h"

namespace scene::report {

constexpr int SOURCES = PlayLedger::SOURCE_COUNT;
// Row names of the sources; a gain with no pay site is a brick hit (coins, tokens) or the refill
// timer (balls).
constexpr const char* SOURCE_NAMES[SOURCES] = {"bricks/refill", "pot", "slot", "wheel", "AD"};

struct DayResult {
  int seed = 0, day = 0;  // day 1 is the first login
  std::array<double, SOURCES> coins{}, tokens{};
  std::array<int64_t, SOURCES> balls{}, fruits{};
  int64_t ballsUsed = 0;
  int slotSpins = 0, adSkills = 0, wheelSpins = 0;
  double coinBalance = 0, tokenBalance = 0;  // at the end of the day's play

  double Coins() const;
  double Tokens() const;
  int64_t Fruits() const;
};

// One line of text each way (children send their days to the parent this way); nothing for a
// line that is not a whole day.
std::string ToLine(const DayResult& d);
std::optional<DayResult> FromLine(const std::string& line);

struct Spread {
  double median = 0, low = 0, high = 0;  // low, high: the 10th and 90th percentiles
};
// Percentiles by linear interpolation between the sorted values; zeros for no values.
Spread SpreadOf(std::vector<double> values);

struct DaySummary {
  int day = 0, seeds = 0;
  Spread coins, tokens, fruits, ballsUsed, coinBalance;
};

// The balances that open the first card of each kind: cash (coins) and tokens.
struct CardThresholds {
  double cash = 0, tokens = 0;
};

struct Report {
  int days = 0, seeds = 0;
  CardThresholds cards;
  std::vector<DaySummary> perDay;
  // Per seed, the first day that ended with the balance at the card's threshold or more.
  std::vector<std::optional<int>> daysToCash, daysToTokenCard;
  // Shares of every gain, per source: coins, tokens, balls, fruits (each row sums to 1, or 0 when
  // nothing was gained).
  std::array<std::array<double, SOURCES>, 4> shares{};
};

Report Summarize(const std::vector<DayResult>& results, int days, CardThresholds cards);
// "12 of 15 players reached it; median day 3.0 (2.0-4.0)", or that none did.
std::string ReachedText(const std::vector<std::optional<int>>& firstDays, int days);
std::string ReportText(const Report& r);
// A chart of the per-day medians with their spread, the days to the first cash card and the
// shares, as one SVG document.
std::string ReportSvg(const Report& r);

}  // namespace scene::report
