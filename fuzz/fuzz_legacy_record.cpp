// Legacy player record reader: any input is either read or refused with a reason.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "player/legacy/LegacyPlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  std::string error;
  if (!ReadLegacyRecord(bytes, error) && error.empty()) std::abort();
  error.clear();
  if (!ReadLegacyPlayerData(bytes, error) && error.empty()) std::abort();
  return 0;
}
