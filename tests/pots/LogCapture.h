/*
 * Redirects the engine log into a static list for as long as an instance lives; use one at a time,
 * since a second clears the first's lines and whichever ends first removes the sink.
 */
#pragma once
// Collects the log lines written while it lives.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

class LogCapture {
 public:
  LogCapture() {
    sLines.clear();
    engine::Log::SetSink(&Capture);
  }
  ~LogCapture() { engine::Log::SetSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Has(std::string_view part) const { return Count(part) > 0; }
  // Counts matching lines, so a line that contains the text twice adds one.
  int Count(std::string_view part) const {
    int n = 0;
    for (const std::string& line : sLines) n += line.find(part) != std::string::npos;
    return n;
  }

 private:
  static void Capture(engine::Log::Level, std::string_view line) { sLines.emplace_back(line); }
  static inline std::vector<std::string> sLines;
};
