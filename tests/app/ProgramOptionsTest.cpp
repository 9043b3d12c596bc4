// Bad option values get one readable line and exit 2; a headless run without --seconds keeps to
// real time, one with --seconds runs as fast as it can.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "app/FramePacer.h"
#include "support/ChildProcess.h"

namespace {
using testsupport::TempDir;

struct Outcome {
  int code = -1;
  std::string err;
};

// The program with `args` (after the shell's quoting); standard error only.
Outcome RunProgram(const std::string& args) {
  const std::string command = std::string("'") + BRICKFALL_BINARY + "' " + args + " 2>&1 >/dev/null";
  Outcome run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, pipe)) run.err.append(buf, n);
  const int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(ProgramOptions, EachBadValueGetsOneLineNamingTheOptionAndWhatItTakes) {
  TempDir dir;
  const std::string dataDir = " --data-dir '" + dir.path().string() + "'";
  struct Case {
    std::string args, option, takes;
  };
  for (const Case& c : {
           Case{"--headless --seconds -5" + dataDir, "--seconds", "number of seconds, 0 or more"},
           Case{"--headless --seconds abc" + dataDir, "--seconds", "number of seconds, 0 or more"},
           Case{"--headless --seconds nan" + dataDir, "--seconds", "number of seconds, 0 or more"},
           Case{"--headless --seconds inf" + dataDir, "--seconds", "number of seconds, 0 or more"},
           Case{"--headless --seconds 2x" + dataDir, "--seconds", "number of seconds, 0 or more"},
           Case{"--headless --seconds 1 --data-dir ''", "--data-dir", "a directory"},
           Case{"--headless --seconds 1 --screenshot ''" + dataDir, "--screenshot", "a file name"},
           Case{"--headless --seconds 1 --seed -1" + dataDir, "--seed", "0 to 4294967295"},
           Case{"--headless --seconds 1 --seed 4294967296" + dataDir, "--seed", "0 to 4294967295"},
       }) {
    SCOPED_TRACE(c.args);
    const Outcome run = RunProgram(c.args);
    EXPECT_EQ(run.code, 2);
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // one line
    EXPECT_LT(run.err.size(), 160u) << run.err;
    EXPECT_NE(run.err.find(c.option), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.takes), std::string::npos) << run.err;
  }
  EXPECT_EQ(RunProgram("--headless --seconds 0.05 --seed 4294967295" + dataDir).code, 0);
}

TEST(FramePacer, KeepsOneFramePerPeriodAndDoesNotBurstAfterAStall) {
  constexpr double f = 1.0 / 60;
  app::FramePacer pacer(f, 100);
  EXPECT_NEAR(pacer.WaitAfterFrame(100), f, 1e-9);                      // an instant frame waits a frame
  EXPECT_NEAR(pacer.WaitAfterFrame(100 + f + 0.005), f - 0.005, 1e-9);  // a slow one, the rest
  EXPECT_EQ(pacer.WaitAfterFrame(105), 0);                              // a stall: go on at once...
  EXPECT_NEAR(pacer.WaitAfterFrame(105), f, 1e-9);                      // ...and no burst after it
}

// CPU time is the witness: at full speed the run would burn its whole wall time. A sanitizer
// build's program spends its CPU on the instrumentation, so only plain builds can tell.
TEST(ProgramOptions, HeadlessWithoutSecondsRunsAtRealTimeUntilInterrupted) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "CPU time of a sanitizer build";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  GTEST_SKIP() << "CPU time of a sanitizer build";
#endif
#endif
  TempDir dir;
  const pid_t game = testsupport::StartQuietGame({"--headless", "--data-dir", dir.path()});
  ASSERT_GE(game, 0);
  constexpr double kWall = 3;
  std::this_thread::sleep_for(std::chrono::duration<double>(kWall));
  kill(game, SIGINT);
  int status = 0;
  rusage usage{};
  ASSERT_EQ(wait4(game, &status, 0, &usage), game);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  EXPECT_LT(cpu, kWall * 0.6);
}

}  // namespace
