#pragma once
// Class-wide game data: the reward kinds and the valid fruit ids.
#include <map>

enum ITEM_ID { NONE = 0, COIN = 1, TOKEN = 2, BALL = 3, FRUIT = 4 };

class GameConfig {
 public:
  // The 25 fruit ids; membership is what counts.
  static const std::map<int, bool>& FRUITS_CONFIG();
  static bool IsFruit(int id) { return FRUITS_CONFIG().count(id) > 0; }
};
