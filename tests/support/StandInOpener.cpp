/*
 * Replaces the game's link opener with a generated shell script and reads back what it was called
 * with. The constructor writes the script into a directory of its own and registers it. The script
 * runs in other processes, so the readers poll the record file it appends to.
 */
#include "support/StandInOpener.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "engine/platform/OpenURL.h"

namespace testsupport {
namespace fs = std::filesystem;

StandInOpener::StandInOpener() {
  std::random_device rd;
  mDir = fs::temp_directory_path() /
         ("brickfall-opener-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
  fs::create_directories(mDir);
  mRecord = mDir / "record.txt";
  const fs::path opener = mDir / "opener";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << mRecord.string() << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  engine::SetUrlOpener(opener.string());
}

StandInOpener::~StandInOpener() {
  engine::SetUrlOpener("");
  std::error_code ec;
  fs::remove_all(mDir, ec);
}

std::vector<std::string> StandInOpener::WaitForRecords(size_t count) const {
  std::vector<std::string> lines;
  // 1000 tries 10 ms apart make the 10 s limit. After that the shorter list is returned, so
  // callers must check its size.
  for (int i = 0; i < 1000; ++i) {
    lines.clear();
    std::ifstream in(mRecord);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.size() >= count) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return lines;
}

std::vector<std::string> StandInOpener::RecordsSoFar() const {
  for (int i = 0; i < 1000 && engine::RunningUrlOpeners() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // A count of 0 is met on the first pass, so this reads the file once without waiting.
  std::vector<std::string> records = WaitForRecords(0);
  std::sort(records.begin(), records.end());
  return records;
}

}  // namespace testsupport
