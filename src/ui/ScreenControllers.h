#pragma once
// Small controllers that set the screen up at start.
#include "engine/core/Component.h"

// Registers the panels and closes the UI canvas.
class StartController : public engine::Component {
 public:
  void Start() override;
};

// Fits its canvas to the screen at every size: its whole 1080 x 1920 reference stays inside (width
// decides on screens narrower than 9:16, height on wider ones).
class UICanvasController : public engine::Component {
 public:
  void Awake() override;
};

class MenuCanvasController : public engine::Component {
 public:
  // Shows the AD tip panel.
  void OpenMenu();
};
