#pragma once
// The AD spin wheel's sixteen prizes, and the chance of each under the wheel's draw.
#include <vector>

#include "slots/SpinItem.h"

namespace SpinPrizes {

constexpr int SLICE_COUNT = 16;
constexpr float SLICE_DEGREES = 22.5f;

// The wheel rotation that puts slice p under the pointer at the top of the wheel.
float SliceAngle(int p);
// The prize list, one row per slice in slice order; every coin band has positive weights.
std::vector<SpinItem> Default(const SpinFont& coinFont, const SpinFont& tokenFont);

// The chance of each row to win one draw of GameTool::GetRandomList(list, 1): every row of
// positive weight w scores w + a uniform draw from 0 to total - 1 + 1, the top score wins and a
// tie is settled at random. Rows of weight 0 or less never win; all zeros when none is positive.
std::vector<double> TopScoreOdds(const std::vector<int>& weights);

}  // namespace SpinPrizes
