/*
 * Gathers helpers for time stamps, random seeds, delayed calls, pausing and number texts. Pausing
 * sets the engine's shared time scale, which holds up the wait in DelayToInvoke but not the one in
 * DelayAction. SimplifyNumber and Numdispose both shorten amounts with NUM_SUFFIXES, the first by
 * dividing a number, the second by cutting and rounding its digits.
 */
#include "common/GameTool.h"

#include <sys/random.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "common/NumberText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

int64_t GameTool::GetTimestamp() { return engine::Clock::LocalNow(); }

std::chrono::local_seconds GameTool::GetUnixDateTime(int64_t time) {
  return std::chrono::local_seconds(std::chrono::seconds(time));
}

int64_t GameTool::GetDayStartStamp(int64_t time) {
  int64_t intoDay = time % SECONDS_PER_DAY;
  // The remainder of a negative time is negative. For -1 it becomes 86399, which gives -86400, the
  // midnight before, instead of 0, the midnight after.
  if (intoDay < 0) intoDay += SECONDS_PER_DAY;
  // The first day of the range has no representable midnight.
  if (time < std::numeric_limits<int64_t>::min() + intoDay) return time - time % SECONDS_PER_DAY;
  return time - intoDay;
}

int32_t GameTool::GetRandomSeed() {
  unsigned char bytes[4] = {};
  size_t got = 0;
  // getrandom may deliver fewer bytes than asked, so the loop collects the rest; when it fails,
  // all four are read again from the device below.
  while (got < sizeof bytes) {
    const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  if (got < sizeof bytes) {
    std::ifstream urandom("/dev/urandom", std::ios::binary);
    urandom.read(reinterpret_cast<char*>(bytes), sizeof bytes);
  }
  // Widened before shifting, because a plain byte promotes to int and a shift by 24 could reach
  // its sign bit. Bytes 1, 2, 0, 0 give 513.
  const uint32_t value =
      uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
  return static_cast<int32_t>(value);
}

engine::Vec2 GameTool::Polar(float rx, float ry, float rad, float dis) {
  return {rx + std::cos(rad) * dis, ry + std::sin(rad) * dis};
}

float GameTool::GetFitScale() { return 1920.0f / static_cast<float>(engine::Input::screenHeight()); }

// The parameters are taken by value because the routine outlives the call; references could dangle
// by the time the wait ends.
engine::Routine GameTool::DelayToInvoke(std::function<void()> action, float delaySeconds) {
  co_await engine::WaitForSeconds{delaySeconds};
  if (action) action();
}

void GameTool::DelayAction(std::function<void()> action, float delay) {
  engine::DelayedCall(delay, std::move(action), true);
}

void GameTool::PreventMultipleClicks(engine::Button* button, float dealy) {
  if (!button) return;
  button->SetEnabled(false);
  // The button may be destroyed during the delay, so the callback tests a Ref instead of keeping
  // the raw pointer.
  engine::Ref<engine::Button> target(button);
  engine::DelayedCall(dealy, [target] {
    if (target) target->SetEnabled(true);
  });
}

float GameTool::GetClipLength(const engine::Animator* animator, const std::string& clip) {
  if (!animator || clip.empty() || !animator->runtimeAnimatorController) return 0;
  const engine::AnimationClip* found = animator->runtimeAnimatorController->FindClip(clip);
  return found ? found->length : 0;
}

void GameTool::PauseGame() { engine::Time::timeScale = 0; }

void GameTool::RestartGame() { engine::Time::timeScale = 1; }

bool GameTool::JsonHasKey(const nlohmann::json& data, const std::string& key) {
  return data.is_object() && data.contains(key);
}

bool GameTool::JsonHasKey(const nlohmann::ordered_json& data, const std::string& key) {
  return data.is_object() && data.contains(key);
}

std::string GameTool::SimplifyNumber(double num) {
  // The largest unit is tested first, and amounts of 10^12 and up stay in billions. Negative
  // amounts fail each test and are written in full.
  if (num >= 1000000000) return DoubleText(num / 1000000000) + NUM_SUFFIXES[2];
  if (num >= 1000000) return DoubleText(num / 1000000) + NUM_SUFFIXES[1];
  if (num >= 1000) return DoubleText(num / 1000) + NUM_SUFFIXES[0];
  return DoubleText(num);
}

std::string GameTool::SimplifyNumber(float num) { return SimplifyNumber(FloatAsDecimal(num)); }

std::string GameTool::Numdispose(const std::string& num) {
  const size_t n = num.size();
  if (n < 4) return num;
  const bool digits = std::all_of(num.begin(), num.end(), [](char c) { return c >= '0' && c <= '9'; });
  // 29 digits give k = 7, the last entry of NUM_SUFFIXES; a 30th would index past it.
  if (!digits || n > 29) return num;
  if (n <= 6) return num.substr(0, n - 3) + NUM_SEPARATOR + num.substr(n - 3);
  const size_t k = (n - 6) / 3;
  // Keeps three to five leading digits: "1234567" has k = 0 and keeps "1234", and the 5 that
  // follows rounds it up to 1235.
  const size_t keep = (n - 6) % 3 + 3;
  std::string head = num.substr(0, keep);
  if (num[keep] - '0' > 4) head = std::to_string(std::stoll(head) + 1);
  // Tested after rounding, since a carry can add a digit: "999999999" keeps 999, becomes 1000 and
  // gives "1,000M".
  if (head.size() > 3) head.insert(head.size() - 3, NUM_SEPARATOR);
  return head + NUM_SUFFIXES[k];
}
