/*
 * Checks a link's scheme against a short list and starts the opener program with the link as its
 * argument. OpenURL returns once the process is started; a detached thread then waits for the
 * exit, and an atomic counter shared with that thread tells how many openers still run.
 */
#include "engine/platform/OpenURL.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {
std::string gOpener = "xdg-open";

// The scheme before the first ':' in lower case; empty when the link has none.
std::string SchemeOf(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return std::isalpha(static_cast<unsigned char>(scheme[0])) ? scheme : std::string{};
}

std::atomic<int> gRunningOpeners{0};

// The opener outlives the call; a thread of its own collects its exit so it leaves no zombie.
void ReapLater(pid_t pid) {
  // Counted before the thread starts, so the opener is already included when OpenURL returns.
  ++gRunningOpeners;
  std::thread([pid] {
    int status = 0;
    // A signal can interrupt the wait; without the retry the child would stay unreaped.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    --gRunningOpeners;
  }).detach();
}
}  // namespace

bool IsOpenableUrl(std::string_view url) {
  static constexpr std::array<std::string_view, 3> kSchemes = {"http", "https", "mailto"};
  // An empty scheme matches nothing in the list. The size test wants something after the colon, so
  // "http:" alone is refused.
  const std::string scheme = SchemeOf(url);
  return url.size() > scheme.size() + 1 &&
         std::find(kSchemes.begin(), kSchemes.end(), scheme) != kSchemes.end();
}

bool OpenURL(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warn(
        Cat("OpenURL: refused a link that is not http, https or mailto (scheme \"", SchemeOf(url), "\")"));
    return false;
  }
  if (gOpener.empty()) {
    Log::Info("OpenURL: no link opener is set; the link was not opened");
    return false;
  }
  // argv needs writable, null-terminated strings, and a string_view promises neither.
  std::string program = gOpener, link(url);
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t pid = 0;
  // The error comes back as the return value, not through errno.
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Warn(Cat("OpenURL: cannot start ", program, ": ", std::strerror(error)));
    return false;
  }
  ReapLater(pid);
  return true;
}

int RunningUrlOpeners() { return gRunningOpeners.load(); }

void SetUrlOpener(std::string program) { gOpener = std::move(program); }
const std::string& UrlOpener() { return gOpener; }

}  // namespace engine
