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

TEST(CommandLine, ABadDeploymentFileEndsTheProgramWithOneLine) {
  const fs::path assets = fs::temp_directory_path() / ("brickfall-bad-deploy-" + std::to_string(::getpid()));
  fs::create_directories(assets / "config");
  std::ofstream(assets / "config" / "deploy.json") << R"({"ads_sdk_key": "s3cr3t", "contact_address": 42})";
  const fs::path err = assets / "stderr.txt";
  const std::string command = "BRICKFALL_ASSETS='" + assets.string() + "' '" + BRICKFALL_BINARY +
                              "' --headless --seconds 0.1 --data-dir '" + assets.string() + "' 2> '" +
                              err.string() + "' > /dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << command;
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::ifstream in(err);
  std::string line, rest;
  std::getline(in, line);
  std::getline(in, rest);
  EXPECT_NE(line.find("deploy.json: key \"contact_address\" must be a text"), std::string::npos) << line;
  EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
  EXPECT_TRUE(rest.empty() && in.eof()) << rest;
  fs::remove_all(assets);
}

}  // namespace
