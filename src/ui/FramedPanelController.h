#pragma once
// A panel in the shared frame with its title and a close (or back) control. Panels with content
// of their own build on it; none hides itself in its first frame, which for a panel that starts
// hidden is the frame it is first shown in.
#include <string>

#include "engine/core/Object.h"
#include "ui/BaseUIPanel.h"

class FramedPanelController : public BaseUIPanel {
 public:
  static constexpr const char* CLOSE_NAME = "btn_close";
  static constexpr const char* BACK_NAME = "btn_back";

  // `controlName`: the object name of the panel's close or back control.
  explicit FramedPanelController(std::string panelName, std::string controlName = CLOSE_NAME)
      : mPanelName(std::move(panelName)), mControlName(std::move(controlName)) {}
  const std::string& panelName() const { return mPanelName; }
  const std::string& controlName() const { return mControlName; }

  // Registers the panel's triggers and puts OnCloseBtnClicked on the control's click.
  void Start() override;
  // What the close or back control does (and Esc); hides the panel unless the panel says more.
  virtual void OnCloseBtnClicked() { OnClose(); }
  // Hides the panel.
  void OnClose();

 protected:
  engine::Ref<UIEventTrigger> mbtnClose;

 private:
  std::string mPanelName;
  std::string mControlName;
};
