#pragma once
// The developer overlay (Dear ImGui), toggled with F1 when the program runs with --debug: the
// debug actions that the game's components offer, and a few live figures.
#include <memory>

#include "app/OverlayCapture.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace app {

class DebugOverlay {
 public:
  DebugOverlay(SDL_Window* window, SDL_Renderer* renderer);
  ~DebugOverlay();
  DebugOverlay(const DebugOverlay&) = delete;
  DebugOverlay& operator=(const DebugOverlay&) = delete;

  // True when the overlay took the event: a press on its window (and that press's release), or
  // the pointer or keyboard while it has them. The game never sees a taken event.
  bool HandleEvent(const SDL_Event& event);
  // Draws over the frame, before it is presented.
  void Draw();
  bool visible() const { return mVisible; }

 private:
  SDL_Window* mWindow;
  bool mVisible = false;
  OverlayCapture mCapture;
};

}  // namespace app
