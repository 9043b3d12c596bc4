#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/OpenURL.h"

namespace {
namespace fs = std::filesystem;

std::vector<std::string> gLines;
void Capture(engine::Log::Level, std::string_view line) { gLines.emplace_back(line); }

// A stand-in opener that appends "<argument count>|<first argument>" to a record file.
class OpenURLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("brickfall-openurl-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    record = dir / "record.txt";
    const fs::path opener = dir / "opener";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << record.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    engine::SetUrlOpener(opener.string());
    gLines.clear();
    engine::Log::SetSink(&Capture);
  }
  void TearDown() override {
    engine::Log::SetSink(nullptr);
    engine::SetUrlOpener("");
    fs::remove_all(dir);
  }
  // The records written so far, once `count` have arrived (or after 10 s).
  std::vector<std::string> WaitForRecords(size_t count) {
    std::vector<std::string> lines;
    for (int i = 0; i < 1000; ++i) {
      lines.clear();
      std::ifstream in(record);
      for (std::string line; std::getline(in, line);) lines.push_back(line);
      if (lines.size() >= count) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return lines;
  }

  fs::path dir, record;
};
}  // namespace

TEST_F(OpenURLTest, ALinkFullOfShellCharactersArrivesWholeAsOneArgument) {
  const fs::path planted = dir / "planted";
  const std::string link = "https://example.com/a b?x=1&y=$(touch " + planted.string() + ");`touch " +
                           planted.string() + "`|cat>'q'\"dq\"\\*~#!";
  ASSERT_TRUE(engine::OpenURL(link));
  ASSERT_EQ(WaitForRecords(1), std::vector<std::string>{"1|" + link});
  EXPECT_FALSE(fs::exists(planted));
}

TEST_F(OpenURLTest, OnlyHttpHttpsAndMailtoAreOpened) {
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "sh:ls", "",
                              "example.com", "-h", "https:", "mailto:", ":https://x"}) {
    gLines.clear();
    EXPECT_FALSE(engine::OpenURL(refused)) << refused;
    ASSERT_EQ(gLines.size(), 1u) << refused;
    EXPECT_NE(gLines[0].find("refused"), std::string::npos) << gLines[0];
  }
  for (const char* accepted : {"http://example.com", "HTTPS://example.com/x", "mailto:help@example.com"})
    EXPECT_TRUE(engine::OpenURL(accepted)) << accepted;
  // Only the accepted links reached the opener.
  const std::vector<std::string> records = WaitForRecords(3);
  EXPECT_EQ(records, (std::vector<std::string>{"1|http://example.com", "1|HTTPS://example.com/x",
                                               "1|mailto:help@example.com"}));
}

TEST_F(OpenURLTest, AMissingOrUnsetOpenerOpensNothingAndSaysSo) {
  for (const std::string& opener : {(dir / "no-such-opener").string(), std::string()}) {
    engine::SetUrlOpener(opener);
    gLines.clear();
    EXPECT_FALSE(engine::OpenURL("https://example.com")) << opener;
    EXPECT_EQ(gLines.size(), 1u) << opener;
  }
}
