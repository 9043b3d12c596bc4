#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/OpenURL.h"
#include "support/StandInOpener.h"

namespace {
namespace fs = std::filesystem;

std::vector<std::string> gLines;
void Capture(engine::Log::Level, std::string_view line) { gLines.emplace_back(line); }

class OpenURLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gLines.clear();
    engine::Log::SetSink(&Capture);
  }
  void TearDown() override { engine::Log::SetSink(nullptr); }

  testsupport::StandInOpener opener;
};
}  // namespace

TEST_F(OpenURLTest, ALinkFullOfShellCharactersArrivesWholeAsOneArgument) {
  // Both command substitutions in the link would create this file if a shell expanded it. Its
  // absence is checked only after the opener's record has arrived, since before that it would
  // prove nothing.
  const fs::path planted = opener.dir() / "planted";
  const std::string link = "https://example.com/a b?x=1&y=$(touch " + planted.string() + ");`touch " +
                           planted.string() + "`|cat>'q'\"dq\"\\*~#!";
  ASSERT_TRUE(engine::OpenURL(link));
  ASSERT_EQ(opener.WaitForRecords(1), std::vector<std::string>{"1|" + link});
  EXPECT_FALSE(fs::exists(planted));
}

TEST_F(OpenURLTest, OnlyHttpHttpsAndMailtoAreOpened) {
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "sh:ls", "",
                              "example.com", "-h", "https:", "mailto:", ":https://x"}) {
    // Cleared for each link, so the count of one below belongs to this link alone.
    gLines.clear();
    EXPECT_FALSE(engine::OpenURL(refused)) << refused;
    ASSERT_EQ(gLines.size(), 1u) << refused;
    EXPECT_NE(gLines[0].find("refused"), std::string::npos) << gLines[0];
  }
  for (const char* accepted : {"http://example.com", "HTTPS://example.com/x", "mailto:help@example.com"})
    EXPECT_TRUE(engine::OpenURL(accepted)) << accepted;
  // Only the accepted links reached the opener.
  std::vector<std::string> records = opener.WaitForRecords(3);
  std::sort(records.begin(), records.end());  // the openers run side by side
  // Uppercase letters sort before lowercase ones, so HTTPS comes first. Its scheme is matched
  // without regard to case, yet the link is passed on unchanged.
  EXPECT_EQ(records, (std::vector<std::string>{"1|HTTPS://example.com/x", "1|http://example.com",
                                               "1|mailto:help@example.com"}));
}

TEST_F(OpenURLTest, AMissingOrUnsetOpenerOpensNothingAndSaysSo) {
  for (const std::string& program : {(opener.dir() / "no-such-opener").string(), std::string()}) {
    engine::SetUrlOpener(program);
    gLines.clear();
    EXPECT_FALSE(engine::OpenURL("https://example.com")) << program;
    EXPECT_EQ(gLines.size(), 1u) << program;
  }
}
