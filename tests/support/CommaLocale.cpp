#include "support/CommaLocale.h"

#include <spawn.h>
#include <sys/wait.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "support/ChildProcess.h"

extern char** environ;

namespace testsupport {
namespace {
constexpr const char* kName = "de_DE.UTF-8";

// German number punctuation for C++ streams. (A named std::locale would go through newlocale,
// which leaks its LOCPATH list in this glibc.)
class CommaPunct : public std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// The directory holding the compiled locale, or "" with `error` set.
std::string CompiledLocales(std::string& error) {
  static TempDir dir;
  static std::string built;
  if (!built.empty()) return built;
  const std::string out = (dir.path() / kName).string();
  const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", out.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
    error = "localedef cannot be started";
    return "";
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // localedef warns (exit 1) about some locale sources and still writes the locale.
  if (!std::filesystem::exists(dir.path() / kName / "LC_NUMERIC")) {
    error = "localedef did not build " + std::string(kName) + " (are the locale sources installed?)";
    return "";
  }
  built = dir.path().string();
  return built;
}
}  // namespace

CommaLocale::CommaLocale() : mOldC(std::setlocale(LC_ALL, nullptr)), mOldCpp(std::locale()) {
  const std::string dir = CompiledLocales(mError);
  if (dir.empty()) return;
  setenv("LOCPATH", dir.c_str(), 1);
  if (!std::setlocale(LC_ALL, kName)) {
    mError = std::string("setlocale refused ") + kName;
    return;
  }
  std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
}

CommaLocale::~CommaLocale() {
  std::locale::global(mOldCpp);
  std::setlocale(LC_ALL, mOldC.c_str());
  unsetenv("LOCPATH");
}

}  // namespace testsupport
