/*
 * Builds the fruit table once, on first use, from three id ranges: 12 + 9 + 4 = 25 ids.
 */
#include "player/GameConfig.h"

const std::map<int, bool>& GameConfig::FRUITS_CONFIG() {
  static const std::map<int, bool> fruits = [] {
    std::map<int, bool> m;
    for (int id = 101; id <= 112; ++id) m[id] = true;
    for (int id = 201; id <= 209; ++id) m[id] = true;
    for (int id = 301; id <= 304; ++id) m[id] = true;
    return m;
  }();
  return fruits;
}
