/*
 * Yes/no draws are weighted draws too: they fill the shared table with a hit and a miss weight,
 * and index 0 means a hit.
 */
#include "common/RandomTool.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

int RandomTool::Total(std::vector<int>& pWeight) {
  uint32_t sum = 0;
  for (int w : pWeight) sum += static_cast<uint32_t>(w);
  return static_cast<int32_t>(sum);
}

// With weights {20, 0, 30} the total is 50: draws 1 to 20 give index 0 and 21 to 50 give index 2.
// Index 1 leaves the running sum at 20, so it never wins.
int RandomTool::RandomWeight(std::vector<int>& pWeight, bool showLog) {
  const int64_t total = Total(pWeight);
  // 1..total inclusive; an empty range (total <= 0) gives 1.
  const int a = total >= 1 ? static_cast<int>(engine::Random::Range(0, static_cast<int>(total)) + 1) : 1;
  if (showLog) engine::Log::Debug(engine::Cat("RandomWeight draw: ", a));
  int64_t running = 0;
  for (size_t i = 0; i < pWeight.size(); ++i) {
    running += pWeight[i];
    if (a <= running) return static_cast<int>(i);
  }
  return static_cast<int>(pWeight.size()) - 1;
}

int RandomTool::Get(int pMin, int pMax) { return engine::Random::Range(pMin, pMax); }

bool RandomTool::RandomHit(int pRate) {
  if (pRate == 0) return false;
  sTempWeight = {pRate, 10000 - pRate};
  return RandomWeight(sTempWeight, true) == 0;
}

// A rate above 100 always hits: 150 gives {150, -50}, total 100, and no draw exceeds 150.
bool RandomTool::Random100(int pRate) {
  if (pRate == 0) return false;
  if (pRate == 100) return true;
  sTempWeight = {pRate, 100 - pRate};
  return RandomWeight(sTempWeight, true) == 0;
}
