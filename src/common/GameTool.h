#pragma once
// Class-wide helpers for the whole game: local time stamps, delayed calls, money texts, pausing,
// record copies and the weighted shuffle.
#include <algorithm>
#include <array>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

class GameCanvasController;
class GameSceneController;

class GameTool {
 public:
  static constexpr const char* BUNDLE_ID = "com.brickfall.game";
  // Entry k stands for 10^(3(k+1)): thousand, million, billion, then 10^12 ... 10^24.
  static constexpr std::array<const char*, 8> NUM_SUFFIXES = {"K", "M", "B", "T", "Qa", "Qi", "Sx", "Sp"};
  static constexpr const char* NUM_SEPARATOR = ",";
  static constexpr int64_t SECONDS_PER_DAY = 86400;

  // Whole seconds from 1970-01-01 00:00:00 to the local wall-clock time (the UTC offset included).
  static int64_t GetTimestamp();
  // Seconds from 1970-01-01 00:00:00 to a plain calendar time, rounded half to even.
  template <class Duration>
  static int64_t GetUnixTimeStamp(std::chrono::local_time<Duration> time) {
    return std::chrono::round<std::chrono::seconds>(time).time_since_epoch().count();
  }
  static std::chrono::local_seconds GetUnixDateTime(int64_t time);
  // 00:00:00 of the calendar day that holds `time`.
  static int64_t GetDayStartStamp(int64_t time);

  // Four bytes from the system's cryptographic source as a little-endian signed integer.
  static int32_t GetRandomSeed();
  static engine::Vec2 Polar(float rx, float ry, float rad, float dis);
  // 1920 over the screen height in pixels.
  static float GetFitScale();

  // A routine for the caller to start on one of its components: waits delaySeconds of scaled game
  // time, then calls action once.
  static engine::Routine DelayToInvoke(std::function<void()> action, float delaySeconds);
  // Calls action once after `delay` seconds of real time (runs while paused).
  static void DelayAction(std::function<void()> action, float delay);
  // Disables the button at once and enables it again after `dealy` seconds of real time.
  static void PreventMultipleClicks(engine::Button* button, float dealy);

  // Length of the first clip of the animator's controller named `clip`; 0 when there is none.
  static float GetClipLength(const engine::Animator* animator, const std::string& clip);
  // The toast: shows `tip` on the registered tip canvas for `delay` seconds; nothing when the
  // canvas is not registered or has no TipController. Defined with TipController (ui layer).
  static void ShowTip(const std::string& tip, float delay);
  // Closes the toast at once if it still shows `tip`.
  static void HideTip(const std::string& tip);
  // The board controller on the board canvas, and the scene's touch controller; null when the
  // scene has none. Defined with those controllers (board layer).
  static GameCanvasController* GetGameCanvasController();
  static GameSceneController* GetGameSceneController();

  static void PauseGame();
  // Resumes (time scale back to 1); reloads nothing.
  static void RestartGame();
  static std::string GetBundleId() { return BUNDLE_ID; }
  static bool JsonHasKey(const nlohmann::json& data, const std::string& key);
  static bool JsonHasKey(const nlohmann::ordered_json& data, const std::string& key);

  // Short money text: 1234567 gives "1.234567M".
  static std::string SimplifyNumber(double num);
  // A float reads as the decimal it was set to: 1.8f gives "1.8", not "1.79999995231628".
  static std::string SimplifyNumber(float num);
  template <std::integral T>
  static std::string SimplifyNumber(T num) {
    return SimplifyNumber(static_cast<double>(num));
  }
  // Shortens a text of up to 29 decimal digits: "12345" gives "12,345", "1234567" gives "1,235K".
  // Any other text comes back unchanged.
  static std::string Numdispose(const std::string& num);

  // Deep copy of a configuration record (the records are plain values).
  template <class T>
  static T Clone(const T& obj) {
    return obj;
  }

  // Weighted choice of `count` distinct entries, highest (weight + random) first, ties at random. The list
  // comes back as it is when count < 1 or count >= its size; entries of weight 0 or less are never chosen
  // otherwise, so fewer than `count` may come back. T is a RandomObject row or a pointer to one.
  template <class T>
  static std::vector<T> GetRandomList(const std::vector<T>& list, int count);

 private:
  template <class T>
  static int WeightOf(const T& entry) {
    if constexpr (requires { entry.Weight(); })
      return entry.Weight();
    else
      return entry ? entry->Weight() : 0;
  }
};

template <class T>
std::vector<T> GameTool::GetRandomList(const std::vector<T>& list, int count) {
  if (count < 1 || count >= static_cast<int>(list.size())) return list;
  std::vector<const T*> eligible;
  uint32_t sum = 0;
  for (const T& entry : list) {
    const int weight = WeightOf(entry);
    if (weight <= 0) continue;
    eligible.push_back(&entry);
    sum += static_cast<uint32_t>(weight);
  }
  const int32_t total = static_cast<int32_t>(sum);
  std::mt19937 generator(static_cast<uint32_t>(GetRandomSeed()));
  std::vector<std::pair<size_t, int64_t>> ranked;
  for (size_t i = 0; i < eligible.size(); ++i) {
    const int r = total > 0 ? std::uniform_int_distribution<int>(0, total - 1)(generator) : 0;
    ranked.emplace_back(i, int64_t{WeightOf(*eligible[i])} + r + 1);
  }
  // Equal scores fall in a random order, not in table order.
  std::shuffle(ranked.begin(), ranked.end(), generator);
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<T> chosen;
  for (size_t k = 0; k < ranked.size() && k < static_cast<size_t>(count); ++k)
    chosen.push_back(*eligible[ranked[k].first]);
  return chosen;
}
