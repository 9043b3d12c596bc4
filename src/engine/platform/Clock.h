#pragma once
// Wall-clock time stamps. Tests replace the clock with a fake one that they move by hand.
#include <cstdint>
#include <optional>

namespace engine::Clock {

// Whole seconds since 1970-01-01 00:00:00 of the local wall clock (UTC plus the local offset).
int64_t LocalNow();
// Whole seconds since the epoch, UTC.
int64_t UtcNow();

// While set, both clocks return the fake: local = the value set, UTC = local - offset.
void SetFake(std::optional<int64_t> localSeconds, int64_t utcOffsetSeconds = 0);
void AdvanceFake(int64_t seconds);
bool IsFake();

}  // namespace engine::Clock
