#pragma once
// The real game scene with its slot machine, and ways to drive a spin to its payment.
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "engine/core/Log.h"
#include "slots/SlotsController.h"

class SlotsTest : public BoardTest {
 protected:
  static inline std::vector<std::string> sLog;
  static void Capture(engine::Log::Level, std::string_view line) { sLog.emplace_back(line); }

  void SetUp() override {
    BoardTest::SetUp();
    sLog.clear();
    engine::Log::SetSink(&Capture);
  }
  void TearDown() override {
    engine::Log::SetSink(nullptr);
    BoardTest::TearDown();
  }

  // Starts the scene on login day `day` with `todayTimes` spins already made today.
  void StartOnDay(int day, int todayTimes = 0);
  SlotsController& slots();
  // The next spin of the day is spin `n` (for the login-day scripts).
  void NextSpinIs(int n) { pm().mPlayerData.slotsTodayTimes = n - 1; }
  void UseTable(std::vector<SlotsConf> rows) { slots().mSlotsConfigs = std::move(rows); }
  static SlotsConf Row(int id, int r1, int r2 = 0, int r3 = 0, int r4 = 0) {
    return {id, r1, r2, r3, r4, ""};
  }
  static bool AllSame(const std::array<int, 3>& r) { return r[0] == r[1] && r[1] == r[2]; }

  // Runs physics steps until the running spin has been paid; false if it never is.
  bool RunUntilPaid(int maxSteps = 400);
  // Starts a spin on the controller and runs it until paid.
  void SpinAndPay(bool withAD);
  int LogLinesWith(const std::string& text) const;
  bool RewardSoundPlaying();
};
