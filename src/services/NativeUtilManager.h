#pragma once
// The device-side service: opens the contact link for the menu's contact button and, with the
// developer tools on (--debug), offers the reset key that wipes the player's progress.
#include <string>

#include "common/SceneSingleton.h"
#include "engine/core/Component.h"

class NativeUtilManager : public engine::Component, public SceneSingleton<NativeUtilManager> {
 public:
  // {0}: the contact address, {1}: the subject.
  static constexpr const char* CONTACT_LINK_FORMAT = "mailto:{0}?subject={1}";
  // A stray press would wipe a player's progress: the key works only with the developer tools on.
  static constexpr int RESET_KEY = 'a';
  static constexpr const char* LOG_RESET_START = "reset key: wiping the player's progress";
  static constexpr const char* LOG_RESET_DONE = "reset key: progress wiped";

  void Awake() override {
    SetInstance();
    SetUpdatingOnInputOnly(true);  // the reset key is all it polls
  }
  void OnDestroy() override { ClearInstance(); }
  void Update() override;

  // The mail link to the deployment's contact address, with an empty subject.
  static std::string ContactLink();
  // Opens ContactLink().
  void OnContactUS();
  // What the reset key does.
  void ResetProgress();
};
