/*
 * Turns the results of simulated login days into a summary and a plain text report. A DayResult
 * travels between processes as one line, written by ToLine and read by FromLine; Summarize then
 * groups the results by day, by seed and by reward source into a Report, which ReportText lays out
 * as tables. SpreadOf supplies the percentiles both for the daily columns and for the days needed
 * to reach a card.
 */
#include "scene/report/EconomyReport.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

namespace scene::report {

double DayResult::Coins() const { return std::accumulate(coins.begin(), coins.end(), 0.0); }
double DayResult::Tokens() const { return std::accumulate(tokens.begin(), tokens.end(), 0.0); }
// The int64_t start value makes the sum run in 64 bits; a plain 0 would make it accumulate in int.
int64_t DayResult::Fruits() const { return std::accumulate(fruits.begin(), fruits.end(), int64_t{0}); }

namespace {
// The first word of a result line, by which FromLine turns away other text.
constexpr const char* kTag = "day";

// Writes a space before each value, so the blocks can follow one another without separators of
// their own.
template <typename T, size_t N>
void Put(std::ostream& out, const std::array<T, N>& a) {
  for (const T& v : a) out << ' ' << v;
}
template <typename T, size_t N>
bool Get(std::istream& in, std::array<T, N>& a) {
  for (T& v : a)
    if (!(in >> v)) return false;
  return true;
}
}  // namespace

// The field order is a contract with FromLine: a field added or moved here must change there too,
// or numbers land in the wrong members.
std::string ToLine(const DayResult& d) {
  std::ostringstream out;
  // Seventeen significant digits are enough for a double to be read back as exactly the same
  // value.
  out.precision(17);
  out << kTag << ' ' << d.seed << ' ' << d.day;
  Put(out, d.coins);
  Put(out, d.tokens);
  Put(out, d.balls);
  Put(out, d.fruits);
  out << ' ' << d.ballsUsed << ' ' << d.slotSpins << ' ' << d.adSkills << ' ' << d.wheelSpins << ' '
      << d.coinBalance << ' ' << d.tokenBalance;
  return out.str();
}

std::optional<DayResult> FromLine(const std::string& line) {
  std::istringstream in(line);
  std::string tag;
  DayResult d;
  if (!(in >> tag) || tag != kTag || !(in >> d.seed >> d.day)) return std::nullopt;
  if (!Get(in, d.coins) || !Get(in, d.tokens) || !Get(in, d.balls) || !Get(in, d.fruits)) return std::nullopt;
  if (!(in >> d.ballsUsed >> d.slotSpins >> d.adSkills >> d.wheelSpins >> d.coinBalance >> d.tokenBalance))
    return std::nullopt;
  // Another word after the last field means the line is not one whole record, for example two
  // outputs run together, so it is rejected.
  std::string rest;
  if (in >> rest) return std::nullopt;
  return d;
}

// Takes the vector by value because it sorts its own copy. For 1, 2, 3, 4, 5 the 10th percentile
// is at position 0.1 * 4 = 0.4, giving 1.4; the median is 3 and the 90th percentile 4.6.
Spread SpreadOf(std::vector<double> v) {
  // Must come before the percentiles: size() - 1 would wrap around for an empty vector.
  if (v.empty()) return {};
  std::sort(v.begin(), v.end());
  const auto at = [&](double q) {
    const double pos = q * static_cast<double>(v.size() - 1);
    const size_t i = static_cast<size_t>(std::floor(pos));
    const double f = pos - static_cast<double>(i);
    // The last element has no right neighbour, so it is returned as it is; a single value gives
    // the same number for all three figures.
    return i + 1 < v.size() ? v[i] + (v[i + 1] - v[i]) * f : v[i];
  };
  // The order follows the members of Spread: median, low, high.
  return {at(0.5), at(0.1), at(0.9)};
}

Report Summarize(const std::vector<DayResult>& results, int days, CardThresholds cards) {
  Report r;
  r.days = days;
  r.cards = cards;
  std::vector<int> seeds;
  // A seed stands for one player and appears once per day in the results, so duplicates are
  // removed after sorting, which std::unique needs to see them side by side.
  for (const DayResult& d : results) seeds.push_back(d.seed);
  std::sort(seeds.begin(), seeds.end());
  seeds.erase(std::unique(seeds.begin(), seeds.end()), seeds.end());
  r.seeds = static_cast<int>(seeds.size());

  for (int day = 1; day <= days; ++day) {
    std::vector<double> coins, tokens, fruits, used, balance;
    for (const DayResult& d : results) {
      if (d.day != day) continue;
      coins.push_back(d.Coins());
      tokens.push_back(d.Tokens());
      fruits.push_back(static_cast<double>(d.Fruits()));
      used.push_back(static_cast<double>(d.ballsUsed));
      balance.push_back(d.coinBalance);
    }
    // A day without results still gets a row, with zero seeds and zero spreads, so perDay has one
    // entry for each day from 1 to `days`. The values must keep the member order of DaySummary.
    r.perDay.push_back({day, static_cast<int>(coins.size()), SpreadOf(coins), SpreadOf(tokens),
                        SpreadOf(fruits), SpreadOf(used), SpreadOf(balance)});
  }

  // Keeps the smallest matching day instead of the first one found, so the results may come in any
  // order. The 1e-9 lets a balance pass that rounding left a hair under the threshold.
  const auto firstDay = [&](int seed, double DayResult::*balance, double threshold) {
    std::optional<int> first;
    for (const DayResult& d : results)
      if (d.seed == seed && d.*balance + 1e-9 >= threshold && (!first || d.day < *first)) first = d.day;
    return first;
  };
  // Both lists follow the sorted seeds, so the same index means the same player; an empty entry is
  // a player who never got there.
  for (int seed : seeds) {
    r.daysToCash.push_back(firstDay(seed, &DayResult::coinBalance, cards.cash));
    r.daysToTokenCard.push_back(firstDay(seed, &DayResult::tokenBalance, cards.tokens));
  }

  // The row order coins, tokens, balls, fruits is relied on by the label arrays of the text report
  // and of the chart.
  std::array<std::array<double, SOURCES>, 4> sums{};
  for (const DayResult& d : results)
    for (int s = 0; s < SOURCES; ++s) {
      sums[0][s] += d.coins[s];
      sums[1][s] += d.tokens[s];
      sums[2][s] += static_cast<double>(d.balls[s]);
      sums[3][s] += static_cast<double>(d.fruits[s]);
    }
  for (size_t k = 0; k < sums.size(); ++k) {
    const double total = std::accumulate(sums[k].begin(), sums[k].end(), 0.0);
    // Gains of 30 and 10 become 0.75 and 0.25. A kind with no gains keeps zeros instead of
    // dividing by zero.
    for (int s = 0; s < SOURCES; ++s) r.shares[k][s] = total > 0 ? sums[k][s] / total : 0;
  }
  return r;
}

namespace {
std::string Fixed(double v, int digits) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(digits);
  out << v;
  return out.str();
}
// Gives median, low and high as in "12.50 (8.00-20.25)".
std::string Cell(const Spread& s, int digits) {
  return Fixed(s.median, digits) + " (" + Fixed(s.low, digits) + "-" + Fixed(s.high, digits) + ")";
}
// Text longer than the column is kept whole, so a wide figure shifts its row but loses no digits.
std::string Pad(const std::string& s, size_t width) {
  return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}
constexpr const char* kShareKinds[4] = {"coins", "tokens", "balls", "fruits"};
}  // namespace

// The spread covers only the players who got there; the others show in the count alone. First days
// 2, 3 and 7 among five players give "3 of 5 players reached it; median day 3.0 (2.2-6.2)".
std::string ReachedText(const std::vector<std::optional<int>>& firstDays, int days) {
  std::vector<double> reached;
  for (const auto& d : firstDays)
    if (d) reached.push_back(*d);
  if (reached.empty()) return "no player reached it in " + std::to_string(days) + " days";
  const Spread s = SpreadOf(reached);
  return std::to_string(reached.size()) + " of " + std::to_string(firstDays.size()) +
         " players reached it; median day " + Fixed(s.median, 1) + " (" + Fixed(s.low, 1) + "-" +
         Fixed(s.high, 1) + ")";
}

std::string ReportText(const Report& r) {
  std::ostringstream out;
  out << "Economy report: " << r.days << " login days, " << r.seeds
      << " players (seeds); per day the median (10th-90th percentile) over the players\n\n";
  out << Pad("day", 5) << Pad("coins earned", 24) << Pad("tokens earned", 28) << Pad("fruits", 16)
      << Pad("balls used", 22) << "coin balance\n";
  // The widths repeat those of the heading above and must change together with them.
  for (const DaySummary& d : r.perDay)
    out << Pad(std::to_string(d.day), 5) << Pad(Cell(d.coins, 2), 24) << Pad(Cell(d.tokens, 0), 28)
        << Pad(Cell(d.fruits, 1), 16) << Pad(Cell(d.ballsUsed, 0), 22) << Cell(d.coinBalance, 2) << "\n";

  out << "\nFirst cash card (coin balance " << Fixed(r.cards.cash, 2)
      << "): " << ReachedText(r.daysToCash, r.days) << "\n";
  out << "First token card (token balance " << Fixed(r.cards.tokens, 0)
      << "): " << ReachedText(r.daysToTokenCard, r.days) << "\n";
  out << "\nShare of the rewards by source, over all days and players\n" << Pad("source", 16);
  for (const char* k : kShareKinds) out << Pad(k, 10);
  out << "\n";
  for (int s = 0; s < SOURCES; ++s) {
    out << Pad(SOURCE_NAMES[s], 16);
    // Shares are stored as fractions, so 0.25 prints as "25.0%".
    for (const auto& row : r.shares) out << Pad(Fixed(row[s] * 100, 1) + "%", 10);
    out << "\n";
  }
  return out.str();
}

}  // namespace scene::report
