#pragma once
// The toast: writes a message into the tip canvas and closes the canvas after a delay of real time.
#include <string>

#include "engine/core/Component.h"

class TipController : public engine::Component {
 public:
  static constexpr const char* LABEL_NAME = "TipText";

  // Earlier timers are not cancelled: the first one to fall due closes the canvas.
  void ShowTip(const std::string& tip, float delay);
  // Closes the canvas at once if it still shows `tip`.
  void HideTip(const std::string& tip);
};
