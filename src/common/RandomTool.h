#pragma once
// Weighted index draws and yes/no draws on the engine's shared generator.
#include <vector>

class RandomTool {
 public:
  // Scratch table: RandomHit and Random100 overwrite both entries before each draw.
  static inline std::vector<int> sTempWeight{50, 50};
  // An even two-way table for callers.
  static inline std::vector<int> HalfWeight{50, 50};

  // Sum of the entries, in wrapping 32-bit arithmetic.
  static int Total(std::vector<int>& pWeight);
  // Draws a from 1..Total and returns the first index whose running sum reaches it; the last index
  // when none does (-1 for an empty table). Weights of 0 or less never win.
  static int RandomWeight(std::vector<int>& pWeight, bool showLog);
  // pMin <= result < pMax.
  static int Get(int pMin, int pMax);
  // True with probability pRate / 10000.
  static bool RandomHit(int pRate);
  // True with probability pRate / 100.
  static bool Random100(int pRate);
};
