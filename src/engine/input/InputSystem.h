#pragma once
// Starts each frame's input state before anything else runs.
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace engine {

class InputSystem final : public SceneSystem {
 public:
  void BeginFrame(Scene&) override { Input::NewFrame(); }
};

}  // namespace engine
