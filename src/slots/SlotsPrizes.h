#pragma once
// What the slot machine pays when all three reels show the same symbol. One table serves the
// machine, which pays by it, and the reward-list panel, which lists it.
#include <array>
#include <string>

enum class SlotsPrizeKind {
  MultiBall,      // `amount` balls dropped at once
  Fruit,          // one fruit of level `amount` (the one offered now)
  CoinBricks,     // `amount` coin bricks added to the board
  AllCoinBricks,  // every board item turned into a coin brick
  BallStream,     // `amount` balls dropped one after another
  Coins,          // `amount` coins
  Balls,          // `amount` balls added to the stock
};

struct SlotsPrize {
  int symbol;
  SlotsPrizeKind kind;
  int amount;
  const char* word;  // floating word image shown when it is paid
  const char* text;  // what it gives, for lists
};

struct SlotsSymbols {
  static constexpr int COUNT = 12;
  // Symbols 3, 7 and 11 show the fruit offered for level 1, 2 and 3.
  static constexpr std::array<int, 3> FRUIT_POS_INDEX = {3, 7, 11};
  static constexpr const char* SYMBOL_IMAGE_PREFIX = "slots/symbol_";
  static constexpr const char* FRUIT_IMAGE_PREFIX = "common/fruit_";

  // The symbol's own image ("slots/symbol_6"); fruit positions show FruitImage instead.
  static std::string SymbolImage(int symbol) { return SYMBOL_IMAGE_PREFIX + std::to_string(symbol); }
  static std::string FruitImage(int fruitId) { return FRUIT_IMAGE_PREFIX + std::to_string(fruitId); }
  // 1, 2 or 3 for a fruit position, else 0.
  static int FruitLevel(int symbol) {
    for (int k = 0; k < 3; ++k)
      if (FRUIT_POS_INDEX[k] == symbol) return k + 1;
    return 0;
  }
};

// Symbols 2 and 4 pay nothing and are not listed.
inline constexpr std::array<SlotsPrize, 10> SLOTS_PRIZES = {{
    {6, SlotsPrizeKind::AllCoinBricks, 0, "common/word_777", "Every item becomes a coin brick"},
    {1, SlotsPrizeKind::MultiBall, 20, "common/word_bell", "20 balls at once"},
    {8, SlotsPrizeKind::BallStream, 15, "common/word_continuous_balls", "15 balls one after another"},
    {10, SlotsPrizeKind::CoinBricks, 20, "common/word_coin_brick", "20 coin bricks"},
    {5, SlotsPrizeKind::CoinBricks, 10, "common/word_coin_brick", "10 coin bricks"},
    {12, SlotsPrizeKind::Balls, 5, "common/word_balls", "5 balls"},
    {9, SlotsPrizeKind::Coins, 2, "common/word_coin", "2 coins"},
    {11, SlotsPrizeKind::Fruit, 3, "common/word_fruit", "A level-3 fruit"},
    {7, SlotsPrizeKind::Fruit, 2, "common/word_fruit", "A level-2 fruit"},
    {3, SlotsPrizeKind::Fruit, 1, "common/word_fruit", "A level-1 fruit"},
}};

// The prize of a symbol; null for symbols that pay nothing.
inline const SlotsPrize* FindSlotsPrize(int symbol) {
  for (const SlotsPrize& prize : SLOTS_PRIZES)
    if (prize.symbol == symbol) return &prize;
  return nullptr;
}
