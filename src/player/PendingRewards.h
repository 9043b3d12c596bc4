#pragma once
// Rewards that a watched video has earned but that are not yet paid, kept in the settings store
// next to the player record. An entry is on disk before its reward is credited and goes with the
// same save as the credit, so a crash in between pays it at the next start, and only once.
#include <cstdint>
#include <functional>
#include <vector>

class PendingRewards {
 public:
  static constexpr const char* KEY = "player_pending_rewards";
  // What an entry pays; `value` is its amount or id.
  enum Kind : int32_t {
    VIDEO_BALLS = 1,   // value balls and one video refill of the day
    AD_SKILL = 2,      // the AD skill with id value
    SLOTS_RESPIN = 3,  // one paid re-spin of the slot machine
    // A prize of the spin wheel, drawn and not yet taken.
    SPIN_COINS = 4,   // value cents
    SPIN_TOKENS = 5,  // value hundredths of a token
    SPIN_BALLS = 6,   // value balls
  };
  static constexpr Kind SPIN_KINDS[] = {SPIN_COINS, SPIN_TOKENS, SPIN_BALLS};
  struct Entry {
    int64_t id = 0;
    int32_t kind = 0;
    int32_t value = 0;
    bool operator==(const Entry&) const = default;
  };

  // Stores an entry and waits until it is on disk; its id.
  static int64_t Add(int32_t kind, int32_t value);
  // Drops an entry; the removal is written with the next save. False when there is none.
  static bool Remove(int64_t id);
  // The entries of one kind (all kinds for 0), oldest first.
  static std::vector<Entry> Entries(int32_t kind = 0);
  // Drops every entry (the progress reset); written with the next save.
  static void Clear();
  // Add, pay, Remove: the reward is durable before `pay` credits it.
  static void Pay(int32_t kind, int32_t value, const std::function<void(int32_t value)>& pay);
  // Pays and removes every stored entry of `kind` (at start, after a crash).
  static int PayStored(int32_t kind, const std::function<void(int32_t value)>& pay);

  // Test seam: called once an entry added by Add is on disk.
  static inline std::function<void(const Entry&)> onStored;
};
