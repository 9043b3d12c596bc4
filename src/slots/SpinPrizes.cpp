#include "slots/SpinPrizes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace SpinPrizes {

float SliceAngle(int p) {
  // Slice p sits at p x 22.5 + 11.25 degrees clockwise from the bottom of the wheel; half a turn
  // brings it to the top.
  return std::fmod(180.f + static_cast<float>(p) * SLICE_DEGREES + SLICE_DEGREES / 2, 360.f);
}

namespace {
struct Row {
  ITEM_ID type;
  float value;
  int ratio[4];  // by coin band: below 100, below 160, below 190, 190 and more
};

// Balls and tokens keep play going; coins, the money of the cash cards, grow rarer and smaller
// as the balance nears the cards' prices.
constexpr Row kRows[SLICE_COUNT] = {
    {ITEM_ID::COIN, 0.5f, {30, 30, 20, 10}},
    {ITEM_ID::BALL, 10, {120, 120, 120, 120}},
    {ITEM_ID::TOKEN, 500, {120, 120, 130, 140}},
    {ITEM_ID::BALL, 20, {80, 80, 90, 90}},
    {ITEM_ID::COIN, 1, {15, 12, 6, 3}},
    {ITEM_ID::TOKEN, 1000, {90, 90, 100, 110}},
    {ITEM_ID::BALL, 5, {140, 140, 140, 140}},
    {ITEM_ID::TOKEN, 1500, {60, 60, 70, 80}},
    {ITEM_ID::COIN, 2, {6, 4, 2, 1}},
    {ITEM_ID::BALL, 30, {40, 40, 50, 60}},
    {ITEM_ID::TOKEN, 200, {140, 140, 140, 140}},
    {ITEM_ID::BALL, 15, {100, 100, 100, 100}},
    {ITEM_ID::COIN, 0.2f, {50, 50, 40, 25}},
    {ITEM_ID::TOKEN, 5000, {10, 10, 12, 15}},
    {ITEM_ID::BALL, 50, {8, 8, 10, 12}},
    {ITEM_ID::COIN, 5, {1, 1, 1, 1}},
};

const char* IconOf(ITEM_ID type) {
  switch (type) {
    case ITEM_ID::COIN:
      return "common/icon_coin";
    case ITEM_ID::TOKEN:
      return "common/icon_token";
    default:
      return "common/icon_ball";
  }
}
}  // namespace

std::vector<SpinItem> Default(const SpinFont& coinFont, const SpinFont& tokenFont) {
  std::vector<SpinItem> list;
  for (int p = 0; p < SLICE_COUNT; ++p) {
    const Row& row = kRows[p];
    SpinItem item;
    item.id = p + 1;
    item.value = row.value;
    item.angle = SliceAngle(p);
    item.icon = IconOf(row.type);
    item.type = row.type;
    item.coin_font = coinFont;
    item.token_font = tokenFont;
    item.ratio_1 = row.ratio[0];
    item.ratio_2 = row.ratio[1];
    item.ratio_3 = row.ratio[2];
    item.ratio_4 = row.ratio[3];
    list.push_back(item);
  }
  return list;
}

std::vector<double> TopScoreOdds(const std::vector<int>& weights) {
  std::vector<double> odds(weights.size(), 0.0);
  int64_t total = 0;
  for (int w : weights)
    if (w > 0) total += w;
  if (total <= 0) return odds;
  const double T = static_cast<double>(total);
  // Row j scores from w_j + 1 to w_j + total, each with chance 1 / total.
  const auto below = [&](int w, int64_t s) {
    return std::clamp(static_cast<double>(s - (w + 1)) / T, 0.0, 1.0);
  };
  const auto at = [&](int w, int64_t s) { return s >= w + 1 && s <= w + total ? 1.0 / T : 0.0; };
  for (size_t i = 0; i < weights.size(); ++i) {
    const int wi = weights[i];
    if (wi <= 0) continue;
    double p = 0;
    for (int64_t s = wi + 1; s <= wi + total; ++s) {
      // Coefficient k: the chance that exactly k other rows tie at s and none scores more.
      std::vector<double> ties{1.0};
      for (size_t j = 0; j < weights.size(); ++j) {
        if (j == i || weights[j] <= 0) continue;
        const double lt = below(weights[j], s), eq = at(weights[j], s);
        std::vector<double> next(ties.size() + 1, 0.0);
        for (size_t k = 0; k < ties.size(); ++k) {
          next[k] += ties[k] * lt;
          next[k + 1] += ties[k] * eq;
        }
        ties = std::move(next);
      }
      double share = 0;
      for (size_t k = 0; k < ties.size(); ++k) share += ties[k] / static_cast<double>(k + 1);
      p += share / T;
    }
    odds[i] = p;
  }
  return odds;
}

}  // namespace SpinPrizes
