#pragma once
// The toast: writes a message into the tip canvas and closes the canvas after a delay of real time.
#include <string>

#include "engine/core/Component.h"

class TipController : public engine::Component {
 public:
  static constexpr const char* LABEL_NAME = "TipText";

  // A newer tip replaces the one showing and gets its whole delay: earlier timers close nothing.
  void ShowTip(const std::string& tip, float delay);
  // Closes the canvas at once if it still shows `tip`.
  void HideTip(const std::string& tip);

 private:
  unsigned mShown = 0;  // tips shown so far; a timer closes the canvas only for the latest
};
