#pragma once
// A panel in the shared frame with its title and a close control that hides it. Panels with
// content of their own build on it.
#include <string>

#include "ui/BaseUIPanel.h"

class FramedPanelController : public BaseUIPanel {
 public:
  static constexpr const char* CLOSE_NAME = "btn_close";

  explicit FramedPanelController(std::string panelName) : mPanelName(std::move(panelName)) {}
  const std::string& panelName() const { return mPanelName; }

  void Start() override;
  // What the close control does; hides the panel.
  virtual void OnClose();

 private:
  std::string mPanelName;
};
