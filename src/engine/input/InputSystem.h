#pragma once
// Starts each frame's input state before anything else runs, and tells the scene whether the
// frame brought any.
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace engine {

class InputSystem final : public SceneSystem {
 public:
  void BeginFrame(Scene& scene) override {
    Input::NewFrame();
    scene.SetFrameHasInput(!Input::FrameIsQuiet());
  }
};

}  // namespace engine
