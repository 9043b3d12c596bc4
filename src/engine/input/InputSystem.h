#pragma once
// Starts each frame's input state before anything else runs, and tells the scene whether the
// frame brought any: a press, key or touch, or a screen of another size than the last frame's
// (the first frame counts as one).
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace engine {

class InputSystem final : public SceneSystem {
 public:
  void BeginFrame(Scene& scene) override {
    Input::NewFrame();
    const bool resized = Input::screenWidth() != mWidth || Input::screenHeight() != mHeight;
    mWidth = Input::screenWidth();
    mHeight = Input::screenHeight();
    scene.SetFrameHasInput(resized || !Input::FrameIsQuiet());
  }

 private:
  int mWidth = 0, mHeight = 0;  // the screen as of the last frame
};

}  // namespace engine
