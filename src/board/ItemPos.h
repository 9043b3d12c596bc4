#pragma once
// A cell of the board grid: x is the row (0 at the top), y the column (0 at the left).
struct ItemPos {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const ItemPos&) const = default;
};
