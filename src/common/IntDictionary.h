#pragma once
// The integer dictionary of the player record (fruits, daily limits): key to count.
#include <cstdint>
#include <map>

using IntDictionary = std::map<int32_t, int32_t>;
