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
  // The same second gives the same offset: asked of the time zone at most once a second.
  thread_local bool asked = false;
  thread_local std::time_t lastSecond = 0;
  thread_local int64_t lastOffset = 0;
  if (!asked || now != lastSecond) {
    std::tm local{};
    localtime_r(&now, &local);
    asked = true;
    lastSecond = now;
    lastOffset = local.tm_gmtoff;
  }
  return static_cast<int64_t>(now) + lastOffset;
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
