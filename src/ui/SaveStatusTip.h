#pragma once
// Says on screen once, while it lasts, that progress is not being saved (a read-only record file,
// a full disk: the log says which), and takes the message away when saving works again.
#include <string>

#include "engine/core/Component.h"

class SaveStatusTip : public engine::Component {
 public:
  static constexpr const char* OBJECT_NAME = "SaveStatusTip";
  static constexpr const char* TIP = "Progress is not being saved";
  static constexpr float TIP_SECONDS = 5;

  void Update() override;

 private:
  bool mShown = false;  // since saving last worked
};
