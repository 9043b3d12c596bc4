#pragma once
// Which pointer presses the developer overlay keeps from the game: a press inside one of its
// windows as they were last drawn, or while the overlay says it wants the pointer, together with
// the release that ends such a press. The overlay's own "wants the pointer" flag is only updated
// when it draws, so a press that arrives with the move onto the overlay needs the window test.
#include <vector>

#include "engine/core/Math.h"

namespace app {

struct OverlayRect {
  engine::Vec2 min, max;  // window coordinates
  bool Contains(engine::Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};

class OverlayCapture {
 public:
  // The overlay's windows as drawn this frame; none while it is hidden.
  void SetWindows(std::vector<OverlayRect> windows) { mWindows = std::move(windows); }

  // A press of the pointer `id` (-1 the mouse, else a finger) at window point `p`: true when the
  // overlay takes it (and then its release too).
  bool TakePress(int id, engine::Vec2 p, bool overlayWantsPointer) {
    bool taken = overlayWantsPointer;
    for (const OverlayRect& w : mWindows) taken = taken || w.Contains(p);
    if (taken) mHeld.push_back(id);
    return taken;
  }
  bool TakeRelease(int id) { return std::erase(mHeld, id) > 0; }

 private:
  std::vector<OverlayRect> mWindows;
  std::vector<int> mHeld;
};

}  // namespace app
