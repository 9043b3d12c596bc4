#pragma once
// The device-side service: opens the contact link for the menu's contact button.
#include <string>

#include "common/SceneSingleton.h"
#include "engine/core/Component.h"

class NativeUtilManager : public engine::Component, public SceneSingleton<NativeUtilManager> {
 public:
  // {0}: the contact address, {1}: the subject.
  static constexpr const char* CONTACT_LINK_FORMAT = "mailto:{0}?subject={1}";

  void Awake() override { SetInstance(); }
  void OnDestroy() override { ClearInstance(); }

  // The mail link to the deployment's contact address, with an empty subject.
  static std::string ContactLink();
  // Opens ContactLink().
  void OnContactUS();
};
