#pragma once
// Owns the scene's input and UI event systems for as long as the scene lives.
#include <memory>

#include "engine/core/Component.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace scene {

class EngineSystems : public engine::Component {
 public:
  void Awake() override {
    scene().AddSystem(mInput);
    mEvents = std::make_unique<engine::EventSystem>(scene());
  }
  void OnDestroy() override {
    mEvents.reset();
    scene().RemoveSystem(mInput);
  }

 private:
  engine::InputSystem mInput;
  std::unique_ptr<engine::EventSystem> mEvents;
};

}  // namespace scene
