#pragma once
// One outcome row of the slots table, its weight for a coin balance and the weighted draw.
// The table file is {"target":[ {"id":..,"ratio_1":..,"ratio_2":..,"ratio_3":..,"ratio_4":..,"desc":..}, ...
// ]}.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct SlotsConf {
  int id = 0;       // outcome kind: SlotsSymbolForId
  int ratio_1 = 0;  // weight while the coin balance is 100 or less
  int ratio_2 = 0;  // above 100, at most 160
  int ratio_3 = 0;  // above 160, at most 190
  int ratio_4 = 0;  // above 190
  std::string desc;
};

// A table text that cannot be read: bad JSON, or a field of the wrong type.
class SlotsTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses a table text; missing fields keep their defaults, a non-integer id or ratio throws.
std::vector<SlotsConf> ParseSlotsTable(std::string_view text);

// The row's weight for a coin balance; each band includes its upper boundary.
int SlotsConfigRatio(const SlotsConf& row, float coin);
// Plain sum of the weights (negative ones lower it), without wrapping.
long long SlotsConfigRatioCount(const std::vector<SlotsConf>& table, float coin);
// Draws a from 1..count with `draw(count)` and returns the first row of weight 1 or more whose
// range holds it; null when the count is below 1 or no row qualifies.
const SlotsConf* PickSlotsConf(const std::vector<SlotsConf>& table, float coin,
                               const std::function<long long(long long count)>& draw);

// The symbol that a row's id shows on all three reels; -1 (a losing combination) for id 1 and
// every id outside 2 to 9.
int SlotsSymbolForId(int id);
