#include "engine/platform/Clock.h"

#include <ctime>

namespace engine::Clock {
namespace {
std::optional<int64_t> gFakeLocal;
int64_t gFakeOffset = 0;
}  // namespace

int64_t UtcNow() {
  if (gFakeLocal) return *gFakeLocal - gFakeOffset;
  return static_cast<int64_t>(std::time(nullptr));
}

int64_t LocalNow() {
  if (gFakeLocal) return *gFakeLocal;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int64_t>(now) + local.tm_gmtoff;
}

void SetFake(std::optional<int64_t> localSeconds, int64_t utcOffsetSeconds) {
  gFakeLocal = localSeconds;
  gFakeOffset = utcOffsetSeconds;
}

void AdvanceFake(int64_t seconds) {
  if (gFakeLocal) *gFakeLocal += seconds;
}

bool IsFake() { return gFakeLocal.has_value(); }

}  // namespace engine::Clock
