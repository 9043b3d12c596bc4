/*
 * Plays many simulated days in parallel and turns them into one economy report. RunReport forks a
 * process per player; each child plays its days in order on its own save directory and sends one
 * text line per day through a pipe. The parent polls the pipes, rebuilds whole lines into results,
 * starts another player when one ends, and finally writes the text and the chart. Separate
 * processes matter because the clock, the current scene, the settings store and the random
 * generator are all process-wide state.
 */
#include "app/RunReport.h"

#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/OpenURL.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsSystem.h"
#include "player/CashCardController.h"
#include "player/CashConfig.h"
#include "player/CashDocument.h"
#include "player/PlayerManager.h"
#include "scene/AutoPlay.h"
#include "scene/GameScene.h"
#include "scene/PlayTally.h"
#include "scene/report/EconomyReport.h"

namespace app {
namespace {
namespace fs = std::filesystem;
using scene::report::DayResult;

constexpr int kPlayers = 8;                // at least; more on a machine with more cores
constexpr double kSessionSeconds = 600;    // a day's play: one sitting of ten minutes
constexpr int64_t kFirstDay = 1772409600;  // 2026-03-02 00:00 local
constexpr float kFrame = 1.0f / engine::Time::kTargetFrameRate;

// The cores this process may run on (fewer than the machine's under taskset or a container).
int UsableCores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// `endBalls`: the stock at the end of the day before (-1 on the first day), so that the balls the
// refill timer added overnight (paid at start, before the day's tally) count as refilled.
// The cash card's fixed threshold and the cheapest token card of the packaged cash table (none:
// a threshold no player reaches).
scene::report::CardThresholds FirstCards() {
  scene::report::CardThresholds cards{CashCardController::CASH_THRESHOLD, 0};
  // A negative value means no token card found yet. Amounts of 50, 20 and 30 leave 20; a card
  // without a readable amount is passed over.
  double cheapest = -1;
  if (const auto config = CashConfig::LoadPackaged())
    for (const CashConfig::Card& card : CashConfig::Cards(*config))
      if (card.kind == CashCardController::TOKEN_TYPE)
        if (auto amount = CashDocument::Double(*card.data, CashCardController::AMOUNT_KEY, "cash card");
            amount && (cheapest < 0 || *amount < cheapest))
          cheapest = *amount;
  cards.tokens = cheapest < 0 ? std::numeric_limits<double>::infinity() : cheapest;
  return cards;
}

// Builds a fresh scene for the day; progress carries over only through the settings store, which
// the caller keeps open across days. The shared generator is drawn from twice a day, first for the
// login time and then for the bot's seed, so changing that order changes every later day.
DayResult PlayOneDay(int seed, int day, std::mt19937& random, int64_t& endBalls) {
  // The login falls somewhere between 8:00 and 22:00.
  const int64_t login = kFirstDay + int64_t{day - 1} * 86400 +
                        std::uniform_int_distribution<int64_t>(8 * 3600, 22 * 3600)(random);
  engine::Clock::SetFake(login);
  engine::Time::Reset();
  engine::Input::Reset();
  engine::Input::SetScreenSize(540, 960);
  DayResult result;
  result.seed = seed;
  result.day = day;
  {
    // The scene lives in this inner block so that it is destroyed while it is still the current
    // one; the pointer is cleared afterwards.
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    engine::SettingsSystem settings;
    scene.AddSystem(settings);
    scene::BuildGameScene(scene);
    auto& bot =
        scene.CreateGameObject("AutoPlay").AddComponent<scene::AutoPlay>(static_cast<uint32_t>(random()));
    const int frames = static_cast<int>(kSessionSeconds / kFrame);
    for (int f = 1; f <= frames; ++f) {
      scene.Frame(kFrame);
      // The fake clock moves one second per second's worth of frames, keeping wall time in step
      // with game time. Counting f from 1 puts the first step after a full second, not on the
      // first frame.
      if (f % engine::Time::kTargetFrameRate == 0) engine::Clock::AdvanceFake(1);
    }
    const scene::PlayTotals t = bot.gameObject().GetComponent<scene::PlayTally>()->Totals();
    result.coins = t.coins;
    result.tokens = t.tokens;
    // Needs result.balls to have at least as many entries as the tally.
    for (size_t k = 0; k < t.balls.size(); ++k) result.balls[k] += t.balls[k];
    result.fruits = t.fruits;
    result.ballsUsed = t.ballsUsed;
    result.slotSpins = t.plays.slotSpins;
    result.adSkills = t.plays.adSkills;
    result.wheelSpins = t.plays.wheelSpins;
    // Balances are read before the scene goes away. Without a player manager they keep their
    // defaults and endBalls keeps its old value.
    if (const PlayerManager* pm = PlayerManager::Instance()) {
      result.coinBalance = pm->GetPlayerCoin();
      result.tokenBalance = pm->GetPlayerToken();
      endBalls = pm->GetPlayerBall();
    }
    engine::SettingsStore::Current()->Flush();
  }
  engine::Scene::SetCurrent(nullptr);
  return result;
}

// A child's whole life: one player's days, each sent as a line as soon as it is played.
[[noreturn]] void PlayAllDays(int seed, int days, int out) {
  // The process id in the name keeps players running side by side out of each other's saves.
  const fs::path dir = fs::temp_directory_path() / ("brickfall-report-" + std::to_string(::getpid()));
  int code = 0;
  try {
    fs::create_directories(dir);
    engine::Paths::SetPersistentDataPath(dir);
    engine::SettingsStore store(dir / "settings.db");
    engine::SettingsStore::SetCurrent(&store);
    engine::Random::Seed(static_cast<uint32_t>(seed));
    // A generator apart from the engine's, so draws made during play do not shift login times. The
    // unsigned arithmetic may wrap harmlessly; seed 1 gives 7920.
    std::mt19937 random(static_cast<uint32_t>(seed) * 7919u + 1);
    int64_t endBalls = -1;
    for (int day = 1; day <= days; ++day) {
      const std::string line = scene::report::ToLine(PlayOneDay(seed, day, random, endBalls)) + "\n";
      // A short write counts as a failure too, since the parent can only use whole lines. Code 1
      // makes it report this player as stopped early.
      if (::write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        code = 1;
        break;
      }
    }
    // The store is destroyed at the end of the try block, so the global pointer to it is dropped
    // first.
    engine::SettingsStore::SetCurrent(nullptr);
  } catch (const std::exception& e) {
    std::cerr << "brickfall: report player " << seed << ": " << e.what() << "\n";
    code = 1;
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  ::close(out);
  // _exit skips the stdio flush and the exit handlers inherited from the parent, so buffered
  // output is flushed by hand.
  std::fflush(nullptr);
  ::_exit(code);
}

// The parent's record of one running player. It owns fd, the read end of the pipe, until end of
// file; pending holds received bytes that do not yet form a whole line.
struct Child {
  pid_t pid;
  int fd;
  int seed;
  std::string pending;
};

}  // namespace

int RunReport(const AppOptions& o) {
  // reportDays must be set by the caller; it is not checked here.
  const int days = *o.reportDays;
  const fs::path dir = o.reportDir.empty() ? fs::path(".") : fs::path(o.reportDir);
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir, ec)) {
    std::cerr << "brickfall: cannot write the report into " << dir.string() << ": "
              << (ec ? ec.message() : "not a directory") << "\n";
    return 2;
  }
  // Set before any fork, so that the children inherit these settings.
  engine::Log::SetLevel(engine::Log::Level::Error);
  engine::SetUrlOpener("");
  engine::Audio::Init(true);
  const int cores = UsableCores();
  // With 4 cores, 8 players run, at most 4 at a time; with 16 cores, 16 run at once. Their seeds
  // are consecutive from firstSeed.
  const int players = std::max(kPlayers, cores);
  const int firstSeed = static_cast<int>(o.seed.value_or(1));

  const bool progress = ::isatty(2);
  std::vector<DayResult> results;
  std::vector<Child> running;
  int next = 0, failed = 0;
  while (next < players || !running.empty()) {
    while (next < players && static_cast<int>(running.size()) < cores) {
      int pipeFds[2];
      if (::pipe(pipeFds) != 0) {
        std::cerr << "brickfall: cannot start a report player\n";
        return 1;
      }
      // Text still in a stdio buffer would be copied by fork and printed a second time when the
      // child flushes.
      std::fflush(nullptr);
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::close(pipeFds[0]);
        for (const Child& c : running) ::close(c.fd);
        // Never returns, so the child does not reach the parent's code below. The parent closes
        // its own copy of the write end; with that open, the read would never see end of file.
        PlayAllDays(firstSeed + next, days, pipeFds[1]);
      }
      ::close(pipeFds[1]);
      if (pid < 0) {
        ::close(pipeFds[0]);
        std::cerr << "brickfall: cannot start a report player\n";
        return 1;
      }
      running.push_back({pid, pipeFds[0], firstSeed + next, ""});
      ++next;
    }
    // Rebuilt each round so that fds[i] always belongs to running[i].
    std::vector<pollfd> fds;
    for (const Child& c : running) fds.push_back({c.fd, POLLIN, 0});
    ::poll(fds.data(), fds.size(), -1);
    // Goes backwards because finished players are erased on the way: removing entry i leaves the
    // lower indices still matching fds.
    for (size_t i = running.size(); i-- > 0;) {
      if (!fds[i].revents) continue;
      Child& c = running[i];
      char buffer[4096];
      const ssize_t n = ::read(c.fd, buffer, sizeof buffer);
      if (n > 0) {
        c.pending.append(buffer, static_cast<size_t>(n));
        // One read may bring part of a line or several. From "a\nb\nc" the loop takes a and b and
        // leaves c for the next read.
        for (size_t end; (end = c.pending.find('\n')) != std::string::npos; c.pending.erase(0, end + 1)) {
          if (auto day = scene::report::FromLine(c.pending.substr(0, end))) {
            results.push_back(*day);
            if (progress)
              std::cerr << "\rreport: " << results.size() << " of " << players * days << " player days"
                        << std::flush;
          }
        }
        continue;
      }
      ::close(c.fd);
      // The pipe has ended, so the child is finishing; waitpid collects its exit status and leaves
      // no zombie. Death by a signal counts as a failure like a nonzero code.
      int status = 0;
      ::waitpid(c.pid, &status, 0);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "\nbrickfall: report player " << c.seed << " stopped early\n";
        ++failed;
      }
      running.erase(running.begin() + static_cast<long>(i));
    }
  }
  if (progress) std::cerr << "\n";

  // Results are in order of arrival, with players mixed, and include the days a failed player sent
  // before it stopped.
  const scene::report::Report report = scene::report::Summarize(results, days, FirstCards());
  const std::string text = scene::report::ReportText(report);
  std::cout << text;
  const fs::path textFile = dir / "economy-report.txt", chartFile = dir / "economy-report.svg";
  std::ofstream(textFile) << text;
  std::ofstream(chartFile) << scene::report::ReportSvg(report);
  if (!fs::exists(textFile) || !fs::exists(chartFile)) {
    std::cerr << "brickfall: cannot write the report into " << dir.string() << "\n";
    return 1;
  }
  std::cout << "\nWritten: " << textFile.string() << ", " << chartFile.string() << "\n";
  // The report is written even when a player failed; only the exit code tells.
  return failed ? 1 : 0;
}

}  // namespace app
