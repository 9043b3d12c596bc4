#pragma once
// Base of configuration rows that carry four alternative weights, one per coin-balance band.
#include <functional>

struct RandomObject {
  int ratio_1 = 0;  // coin balance below 100
  int ratio_2 = 0;  // at least 100 and below 160
  int ratio_3 = 0;  // at least 160 and below 190
  int ratio_4 = 0;  // 190 or more

  // Where Weight reads the player's coin balance; PlayerManager connects it when it wakes. While
  // unset, the balance counts as 0.
  static inline std::function<float()> sCoinSource;

  int Weight() const;
};
