#pragma once
// A stand-in for the link opener: a script that appends "<argument count>|<first argument>" to a
// record file. Installed for the object's lifetime; afterwards no opener is set.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class StandInOpener {
 public:
  StandInOpener();
  ~StandInOpener();
  StandInOpener(const StandInOpener&) = delete;
  StandInOpener& operator=(const StandInOpener&) = delete;

  // The records so far, once at least `count` have arrived (or after 10 s).
  std::vector<std::string> WaitForRecords(size_t count) const;
  // Every record of the links opened before this call, once their openers have all exited, in
  // sorted order (the openers run side by side, so their records arrive in any order).
  std::vector<std::string> RecordsSoFar() const;
  const std::filesystem::path& dir() const { return mDir; }

 private:
  std::filesystem::path mDir, mRecord;
};

}  // namespace testsupport
