#pragma once
// Small controllers that set the screen up at start.
#include "engine/core/Component.h"

// Registers the panels and closes the UI canvas.
class StartController : public engine::Component {
 public:
  void Start() override;
};

// Fits its canvas: match width on screens narrower than 9:16, else match height.
class UICanvasController : public engine::Component {
 public:
  void Start() override;
  static float MatchFor(float screenWidth, float screenHeight);
};

class MenuCanvasController : public engine::Component {
 public:
  // Shows the AD tip panel.
  void OpenMenu();
};
