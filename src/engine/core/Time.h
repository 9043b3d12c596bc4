#pragma once
// Game time. The scene advances it once per frame; tests and the headless loop use exact 1/60 s
// frames so that runs repeat.

namespace engine {

struct Time {
  static constexpr float fixedDeltaTime = 0.02f;
  static constexpr int kTargetFrameRate = 60;

  static inline float timeScale = 1;  // 0 pauses: no physics step, scaled timers stand still
  static inline float deltaTime = 0;  // scaled; equals fixedDeltaTime inside FixedUpdate
  static inline float unscaledDeltaTime = 0;
  static inline double time = 0;  // scaled seconds since start
  static inline double unscaledTime = 0;
  static inline double realtimeSinceStartup = 0;
  static inline double fixedTime = 0;
  static inline long long frameCount = 0;
  static inline long long fixedStepCount = 0;
  static inline int targetFrameRate = kTargetFrameRate;
  static inline bool inFixedTimeStep = false;

  static void Reset() {
    timeScale = 1;
    deltaTime = unscaledDeltaTime = 0;
    time = unscaledTime = realtimeSinceStartup = fixedTime = 0;
    frameCount = fixedStepCount = 0;
    targetFrameRate = kTargetFrameRate;
    inFixedTimeStep = false;
  }
};

}  // namespace engine
