// Errors in what the program is given end it with a clear line and a non-zero exit.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;

TEST(CommandLine, UnusableDataDirectoryIsRefused) {
  const fs::path file = fs::temp_directory_path() / ("brickfall-not-a-dir-" + std::to_string(::getpid()));
  std::ofstream(file) << "x";
  for (const char* mode : {"--print-save", "--headless --seconds 0.1"}) {
    const std::string command = std::string("'") + BRICKFALL_BINARY + "' " + mode + " --data-dir '" +
                                (file / "data").string() + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    EXPECT_EQ(WEXITSTATUS(status), 2) << command;
  }
  fs::remove(file);
}

}  // namespace
