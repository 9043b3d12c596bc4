#pragma once
// The fruit counter at the top of the board: how many kinds of fruit the player owns. Its button
// opens the fruit collection.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class HudFruitsController : public engine::Component {
 public:
  static constexpr const char* LABEL_NAME = "Amount";
  static constexpr const char* FRUIT_BUTTON_NAME = "Button";
  // After the count of kinds owned; the fruit panel's header ends the same way.
  static constexpr const char* FRUITS_SUFFIX = "/25";

  engine::Text* amount = nullptr;
  engine::Ref<engine::Button> mFruitBtn;

  void Start() override;
  void updateFruits();
  void OnFruitBtn();
};
