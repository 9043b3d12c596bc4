#pragma once
// A wheel prize between its draw and the OK that takes it: kept as a pending reward on disk, so
// that a run that stops in between pays it at the next start, and only once.
#include <cstdint>
#include <optional>

#include "slots/SpinItem.h"

class SpinReward {
 public:
  // The entry of a prize: its kind and whole amount (cents, hundredths of a token, balls, the
  // balls truncated toward zero); none for a prize that pays nothing.
  struct Stored {
    int32_t kind;
    int32_t value;
  };
  static std::optional<Stored> ToStored(const SpinItem& item);

  // Writes the prize's entry and waits for the disk; its id, or 0 for a prize that pays nothing.
  static int64_t Store(const SpinItem& item);
  // Credits the prize of entry `id` and drops the entry, in one save; false (nothing paid) when
  // the entry is gone (a reset of the record came in between).
  static bool Take(int64_t id);
  // Pays every stored prize (at start); how many.
  static int PayStored();

 private:
  static void Credit(int32_t kind, int32_t value);
};
