#pragma once
// Paces frames to the wall clock: one frame each `frameSeconds`. After a stall the pace starts
// again from the late frame instead of catching up in a burst.
#include <algorithm>

namespace app {

class FramePacer {
 public:
  FramePacer(double frameSeconds, double now) : mFrame(frameSeconds), mNext(now) {}

  // After a frame: the seconds to wait (0 when the next frame is already due).
  double WaitAfterFrame(double now) {
    mNext += mFrame;
    if (now > mNext + mFrame) mNext = now;  // more than a frame behind: no burst to catch up
    return std::max(0.0, mNext - now);
  }

 private:
  double mFrame;
  double mNext;
};

}  // namespace app
